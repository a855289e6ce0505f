/*
 * Turns presses and releases into clicks, on landing or on lifting, and draws a held button
 * smaller and fainter.
 */
#include "engine/canvas/button.h"

namespace pitchmoor {
namespace {

constexpr float kPressedOpacity = 0.75f;
constexpr float kPressedScale = 0.98f;

}  // namespace

void Button::Click() {
    // Works on a copy, so an action may change the listeners while they run.
    std::vector<Action> actions = _bound;
    actions.insert(actions.end(), _listeners.begin(), _listeners.end());
    for (const Action& action : actions) action();
}

void Button::OnPress(const Pointer&) {
    _pressed = IsInteractable();
    if (_pressed && clicksOnPress) Click();
}

void Button::OnRelease(bool tapped) {
    // The press is cleared before the click, and a button switched off in the meantime does not
    // click.
    if (std::exchange(_pressed, false) && tapped && !clicksOnPress && IsInteractable()) Click();
}

float Button::GetDrawnOpacity() const {
    return Control::GetDrawnOpacity() * (_pressed ? kPressedOpacity : 1);
}

float Button::GetDrawnScale() const {
    return _pressed ? kPressedScale : 1;
}

}  // namespace pitchmoor
