#pragma once

#include <functional>

#include "engine/core/component.h"

namespace pitchmoor {

/// Base of a local stand-in for an outside service. Like the real one, it never answers inside the call.
class StandIn : public Component {
public:
    using Component::Component;

protected:
    void AnswerLater(std::function<void()> answer) { StartRoutine(OnNextFrame(std::move(answer))); }

private:
    static Routine OnNextFrame(std::function<void()> answer) {
        co_await NextFrame();
        answer();
    }
};

}  // namespace pitchmoor
