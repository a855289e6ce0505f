#pragma once

#include <string_view>

#include "engine/canvas/text.h"

namespace pitchmoor {

/// In `Standard` the ball stays at the user's feet; in `Advanced` each touch knocks it ahead.
enum class DribblingMode { Standard, Advanced };

/// The installation's dribbling mode, and the switch for it on the pitch.
class DribblingModeToggle : public Component {
public:
    static constexpr std::string_view DRIBBLING_MODE_KEY = "dribbling_mode_key";
    static inline Signal<DribblingMode> OnToggleDribblingMode;

    static DribblingMode CurrentMode();
    static void SetCurrentMode(DribblingMode mode);

    explicit DribblingModeToggle(Node& node);

    void ToggleDribblingMode();

private:
    void OnEnable() override { SetDribblingMode(CurrentMode()); }
    void SetDribblingMode(DribblingMode mode);

    Node* _knob = nullptr;
    Text* _currentModeText = nullptr;
};

}  // namespace pitchmoor
