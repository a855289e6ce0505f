#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace pitchmoor {

/// The keys that no text field has taken, by the names of `InputEvent`.
class Keyboard : public Singleton<Keyboard> {
public:
    static bool IsHeld(std::string_view key) { return Instance && Instance->_held.contains(key); }
    /// True during the one frame after the key went down.
    static bool WasPressed(std::string_view key) { return Instance && Instance->_pressed.contains(key); }

private:
    friend class Canvas;

    std::set<std::string, std::less<>> _held;
    std::set<std::string, std::less<>> _pressed;
};

}  // namespace pitchmoor
