#pragma once

#include "engine/canvas/control.h"

namespace pitchmoor {

/// Reports a finger that drags over it.
class DragArea : public Control {
public:
    Signal<const Pointer&> OnDragged;
    Signal<> OnDropped;

    using Control::Control;

protected:
    bool AcceptsDrag(Vec2) const override { return IsInteractable(); }
    void OnDrag(const Pointer& pointer) override { OnDragged.Raise(pointer); }
    void OnDragEnd() override { OnDropped.Raise(); }
};

}  // namespace pitchmoor
