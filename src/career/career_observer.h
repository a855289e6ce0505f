#pragma once

#include "engine/core/scene.h"

namespace pitchmoor {

class Trophy;

/// A component that follows the career's milestones. Unlike a signal's listener it is told while it is hidden, and
/// even before it was first shown.
class ICareerObserver {
public:
    virtual void OnCareerCreated() {}
    /// After every part of the career has been restored.
    virtual void OnCareerLoaded() {}
    /// At the rollover, once the finished season's titles are recorded and before the career is saved.
    virtual void OnSeasonSettled() {}
    virtual void OnTrophyAdded(const Trophy& /*trophy*/) {}

protected:
    ~ICareerObserver() = default;
};

inline std::vector<ICareerObserver*> CareerObservers() {
    return Scene::FindAll<ICareerObserver>(Inactive::Include);
}

}  // namespace pitchmoor
