#pragma once

#include <map>

#include "engine/canvas/widget.h"

namespace pitchmoor {

/// Follows each finger from press to release and tells the widget that has it.
class PointerRouter {
public:
    /// `hit` is the widget under the finger, or null.
    void Press(int id, Vec2 position, Widget* hit);
    void Move(int id, Vec2 position);
    void Release(int id, const Widget* hit);
    void CancelAll();
    static void Wheel(float notches, Widget* hit);

private:
    struct Touch {
        Pointer pointer;
        Weak<Widget> owner;
        bool dragging = false;
    };

    static void BeginDrag(Touch& touch);

    std::map<int, Touch> _touches;
};

}  // namespace pitchmoor
