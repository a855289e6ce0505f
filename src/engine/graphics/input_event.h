#pragma once

#include <string>

#include "engine/math/vector.h"

namespace pitchmoor {

/// Something that the player did to the window.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, FocusLost, FocusGained, Quit };

    Type type = Type::PointerMove;
    /// The mouse is 0; each finger has a number of its own for as long as it is down.
    int pointer = 0;
    /// In canvas units.
    Vec2 position{0, 0};
    /// In notches; positive scrolls towards the top.
    float wheel = 0;
    /// The typed text, or the key's name: "Escape", "Return", "Backspace", "Tab", "Space", "Left", "A", "1" and so on.
    std::string text;
    bool repeat = false;
};

}  // namespace pitchmoor
