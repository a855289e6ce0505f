/*
 * Keeps the dribbling mode in the preferences and draws the switch that changes it. A tap and the
 * component's being enabled both go through `SetDribblingMode`, which stores the mode, tells the
 * listeners and brings knob and text into line.
 */
#include "match/pitch/dribbling_mode_toggle.h"

#include "engine/core/tween.h"
#include "engine/io/preferences.h"
#include "shell/kit/buttons.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kKnobSize = 32;
constexpr float kKnobSeconds = 0.2f;

}  // namespace

DribblingMode DribblingModeToggle::CurrentMode() {
    // Any stored value but 1 reads as `Standard`.
    return Preferences::GetInt(DRIBBLING_MODE_KEY) == 1 ? DribblingMode::Advanced : DribblingMode::Standard;
}

void DribblingModeToggle::SetCurrentMode(DribblingMode mode) {
    // Stored before the signal, so a listener that asks `CurrentMode` gets the new mode.
    Preferences::SetInt(DRIBBLING_MODE_KEY, mode == DribblingMode::Advanced ? 1 : 0);
    Preferences::Save();
    OnToggleDribblingMode.Raise(mode);
}

DribblingModeToggle::DribblingModeToggle(Node& node) : Component(node) {
    Element track = Stack(Stack().Size(kKnobSize).Fill(kAccent).Radius(kRound).Ref(_knob))
                        .Width(2 * (kKnobSize + kLine))
                        .Padding(kLine)
                        .Fill(kRaised)
                        .Radius(kRound);
    Mount(node,
          Tappable(
              "dribbling_mode",
              Chip(std::move(track), Label(_currentModeText, kLabel.In(kText).OneLine())).Fill(kInk.WithAlpha(0.55f)))
              .Height(kTouchSize)
              .AlignY(Align::Center)
              .OnClick([this] { ToggleDribblingMode(); }));
}

void DribblingModeToggle::ToggleDribblingMode() {
    SetDribblingMode(CurrentMode() == DribblingMode::Standard ? DribblingMode::Advanced : DribblingMode::Standard);
}

void DribblingModeToggle::SetDribblingMode(DribblingMode mode) {
    const bool advanced = mode == DribblingMode::Advanced;
    SetCurrentMode(mode);
    // Real time lets the knob move even while the game's clock is stopped.
    Tween::MoveX(*_knob, advanced ? kKnobSize : 0, kKnobSeconds).SetEase(Ease::OutQuad).UseRealTime();
    _currentModeText->SetText(Term(advanced ? "advanced" : "standard"));
}

}  // namespace pitchmoor
