#pragma once

#include "engine/canvas/widget.h"

namespace pitchmoor {

/// A widget that the player operates. Its node's name is how the driver finds it, so it is unique on its screen.
class Control : public Widget {
public:
    explicit Control(Node& node) : Widget(node) { blocksInput = true; }

    /// A control that is not interactable is dimmed. One that is switched off looks as usual but does not answer
    /// either.
    virtual void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const { return _interactable && IsActiveAndEnabled(); }

protected:
    float GetDrawnOpacity() const override { return _interactable ? opacity : opacity * kDimmedOpacity; }

private:
    static constexpr float kDimmedOpacity = 0.5f;

    bool _interactable = true;
};

}  // namespace pitchmoor
