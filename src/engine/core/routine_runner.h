#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace pitchmoor {

/// Holds the scene's started routines and resumes those whose wait is over, oldest first.
class RoutineRunner {
public:
    /// Runs the routine to its first wait. It is in `owned` by then, so that it can stop itself through its owner.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
    void Update();

private:
    std::vector<std::shared_ptr<Routine::Run>> _runs;
};

}  // namespace pitchmoor
