#pragma once

#include <string>

#include "engine/core/routine.h"

namespace pitchmoor {

/// The overlay that covers the screen while fixtures are simulated. It is found in the scene even while inactive.
class IProcessingOverlay {
public:
    virtual void Show(const std::string& text, float targetAlpha, float fadeDuration) = 0;
    virtual Routine HideAsync(float fadeDuration) = 0;
    /// Whether its node is active.
    virtual bool IsShowing() const = 0;

protected:
    ~IProcessingOverlay() = default;
};

}  // namespace pitchmoor
