/*
 * Makes the tappable parts of a screen. The captioned ones come from `MakeButton`, which creates a
 * `CaptionButton` and gives it a look, while the builders around it add size, padding and corners;
 * rows and tiles are plain `Button`s with children. A `CaptionButton` works out its colours in
 * `SetLook` from its look, whether it is greyed and an optional ground. The setters for all three
 * end there, so the colours come out the same in whatever order they are called.
 */
#include "shell/kit/buttons.h"

namespace pitchmoor {

using namespace Theme;

namespace {

Element MakeButton(std::string name, const Words& caption, const TextStyle& style, ButtonLook look,
                   const std::string& icon) {
    Element button = Element::Of<CaptionButton>(caption, style.Centered().Lines(1, 0.6f), icon).Named(std::move(name));
    // The constructor applies no colours, so this call is needed even for the default look.
    button.Get<CaptionButton>().SetLook(look);
    return std::move(button).Flowing(Flow::Row).Centered().Gap(kSmallGap);
}

}  // namespace

CaptionButton::CaptionButton(Node& node, const Words& caption, const TextStyle& style, const std::string& icon)
    : Button(node) {
    Label(_caption, style).Into(node);
    SetCaption(caption);
    // `_icon` stays null without an icon, which `SetLook` checks for.
    if (icon.empty()) return;

    Node& iconNode = Icon(icon).Ref(_icon).Into(node);
    // `arrow_forward` stays behind the caption, where it was added; other icons, such as
    // `arrow_back`, move in front of it.
    const bool pointsOnward = icon == "arrow_forward";
    if (!pointsOnward) iconNode.SetSiblingIndex(0);
}

void CaptionButton::SetCaption(const Words& caption) {
    _caption->SetText(caption);
    _caption->SetShown(!caption.text.empty());
}

void CaptionButton::SetInteractable(bool interactable) {
    Button::SetInteractable(interactable);
    _greyed = !interactable;
    SetLook(_look);
}

void CaptionButton::SetLook(ButtonLook look) {
    // Stored before greying changes `look`: a disabled `Primary` button takes the `Secondary`
    // colours but gets its own back once enabled. `Quiet` has no ground to lose and stays clear.
    _look = look;
    if (_greyed && look != ButtonLook::Quiet) look = ButtonLook::Secondary;
    const auto [ground, ink] = [look]() -> std::pair<Color, Color> {
        switch (look) {
            case ButtonLook::Primary: return {kAccent, kInk};
            case ButtonLook::Danger: return {kBad, kInk};
            case ButtonLook::Quiet: return {Color::Clear(), kText};
            case ButtonLook::Secondary: break;
        }
        return {kRaised, kText};
    }();
    if (_ground) {
        background = *_ground;
        _caption->color = TextOn(*_ground);
    } else {
        background = ground;
        _caption->color = look == ButtonLook::Quiet ? kMuted : ink;
    }
    // On a `Quiet` button without a ground of its own the caption is muted, while the icon keeps
    // the full `kText`.
    if (_icon) _icon->color = _ground ? TextOn(*_ground) : ink;
}

void CaptionButton::SetGround(std::optional<Color> ground) {
    _ground = ground;
    SetLook(_look);
}

Element PrimaryButton(std::string name, const Words& caption, const std::string& icon) {
    return MainButton(std::move(name), caption, ButtonLook::Primary, icon);
}

Element SecondaryButton(std::string name, const Words& caption, const std::string& icon) {
    return MainButton(std::move(name), caption, ButtonLook::Secondary, icon);
}

Element MainButton(std::string name, const Words& caption, ButtonLook look, const std::string& icon) {
    return MakeButton(std::move(name), caption, kHeading, look, icon)
        .Height(kMainButtonHeight)
        .Padding({kMargin, 0})
        .Radius(kCorner);
}

Element SmallButton(std::string name, const Words& caption, ButtonLook look, const std::string& icon) {
    return MakeButton(std::move(name), caption, kStrong, look, icon)
        .Height(kTouchSize)
        .MinWidth(kTouchSize)
        .Padding({kGap, 0})
        .Radius(kSmallCorner);
}

// The empty caption hides the text, and the width and padding replace those of `SmallButton`,
// which leaves a square of `kTouchSize`.
Element IconButton(std::string name, const std::string& icon, ButtonLook look) {
    return SmallButton(std::move(name), {}, look, icon).Width(kTouchSize).Padding(0);
}

// The variadic `ListRow` calls this with the name alone and then adds the children.
Element ListRow(std::string name) {
    return Tappable(std::move(name))
        .Flowing(Flow::Row)
        .AlignY(Align::Center)
        .MinHeight(kTouchSize + kSmallGap)
        .Padding({kCardPadding, kSmallGap})
        .Gap(kGap)
        .Fill(kCard)
        .Radius(kCorner);
}

Element MenuRow(std::string name, std::string icon, const Words& caption) {
    return ListRow(std::move(name), Icon(std::move(icon), kAccent), Label(caption, kStrong.OneLine()).Grow(),
                   Chevron());
}

Element Chevron() {
    return Icon("chevron_right", kMuted);
}

Element Tile(std::string name, std::string icon, const Words& caption) {
    constexpr float kHeight = 192;
    return Tappable(std::move(name), Icon(std::move(icon), kAccent, kLargeIcon),
                    Label(caption, kSmall.In(kText).Centered().OneLine()))
        .Flowing(Flow::Column)
        .Centered()
        .Gap(14)
        .Height(kHeight)
        .Padding(kSmallGap)
        .Fill(kCard)
        .Radius(kCorner);
}

// Only the width tells the two states apart, so this can be called for every card of a group, with
// true for the chosen one.
void SetSelected(Widget& card, bool selected) {
    card.borderColor = kAccent;
    card.borderWidth = selected ? kLine : 0;
}

}  // namespace pitchmoor
