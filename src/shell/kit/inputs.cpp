/*
 * Builds a switch and a text field, each on a card. A tap on the switch goes through `SetOn`,
 * which leaves the state, colours and final position to `SetOnWithoutNotify`, then slides the knob
 * there from where it was and raises the signal.
 */
#include "shell/kit/inputs.h"

#include "engine/core/tween.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kKnobSize = 62;
// When on, the knob reaches from 54 to 116, which is the track's width less its padding.
constexpr float kKnobTravel = 54;
constexpr float kKnobSeconds = 0.12f;

}  // namespace

Toggle::Toggle(Node& node, const Words& caption) : Button(node) {
    Line(Label(caption, kStrong.Lines(2)).Grow(), Stack(Stack().Size(kKnobSize).Radius(kRound).Ref(_knob))
                                                      .Width(kKnobSize + kKnobTravel + 2 * kTinyGap)
                                                      .Padding(kTinyGap)
                                                      .Radius(kRound)
                                                      .Ref(_track))
        .Into(node);
    // `_on` is false already, but the track and knob get their first colours here.
    SetOnWithoutNotify(false);
    Bind([this] { SetOn(!_on); });
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    // Read first, since the next call cancels a running slide and jumps to the end.
    const float from = _knob->GetNode().localPosition.x;
    SetOnWithoutNotify(on);
    Node& knob = _knob->GetNode();
    // Puts the knob back at `from` and hands its end position to the tween: switching on from rest
    // starts at 0 and aims for 54.
    Tween::MoveX(knob, std::exchange(knob.localPosition.x, from), kKnobSeconds).SetEase(Ease::OutQuad).UseRealTime();
    OnValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _on = on;
    _track->background = on ? kAccent : kRaised;
    _knob->background = on ? kInk : kMuted;
    Tween::CancelAll(_knob->GetNode());
    _knob->GetNode().localPosition.x = on ? kKnobTravel : 0;
}

Element ToggleRow(std::string name, const Words& caption, Toggle*& toggle) {
    return Element::Of<Toggle>(caption)
        .Named(std::move(name))
        .Padding(kCardPadding)
        .Fill(kCard)
        .Radius(kCorner)
        .Ref(toggle);
}

Element TextInput(std::string name, const Words& placeholder, int characterLimit, TextField*& field) {
    Element input = Element::Of<TextField>(kStrong, placeholder, characterLimit).Named(std::move(name)).Ref(field);
    // `Ref` has filled `field` by now, so it can be set up before the input is mounted.
    field->focusColor = kAccent;
    field->SetFullHint(Term("shell_input_full"), kSmall);
    return std::move(input).Height(kTouchSize + kSmallGap).Padding({kCardPadding, 0}).Fill(kCard).Radius(kCorner);
}

}  // namespace pitchmoor
