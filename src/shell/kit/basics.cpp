/*
 * Small builders that return an `Element` for the caller to mount. Those that take a reference to
 * a pointer fill it with what they made, so that its text, picture or visibility can be changed
 * later. The larger groups are put together from the smaller ones.
 */
#include "shell/kit/basics.h"

namespace pitchmoor {

using namespace Theme;

Element Label(const Words& words, const TextStyle& style) {
    Element label = Element::Of<Text>(style);
    label.Get<Text>().SetText(words);
    return label;
}

Element Label(Text*& text, const TextStyle& style) {
    return Element::Of<Text>(style).Ref(text);
}

// The name is set as text in the icon font, so `SetText` with another name swaps the icon, as
// `StarsView` does.
Element Icon(std::string name, Color color, float size) {
    return Label(std::move(name), TextStyle{{.font = Font::Icons, .size = size}, color}.Centered()).Size(size);
}

Element Emblem(std::string icon, Color color, float size) {
    return Stack(Icon(std::move(icon), color, size * 0.56f)).Size(size).Centered().Fill(kRaised).Radius(kRound);
}

Element Picture(std::string name, Color tint) {
    Element picture = Element::Of<Image>();
    picture.Get<Image>().picture = std::move(name);
    picture.Get<Image>().tint = tint;
    return picture;
}

// The height is three quarters of the width: 60 gives 45, with corners of 7.5. The picture has no
// name until the caller sets one.
Element Flag(Image*& image, float width) {
    return Picture({}).Size(width, width * 0.75f).Radius(width / 8).Ref(image);
}

// The variadic `Card` calls this one without arguments. A plain function is preferred to a
// template, which would otherwise call itself without end.
Element Card() {
    return Column().Padding(kCardPadding).Gap(kSmallGap).Fill(kCard).Radius(kCorner);
}

Element Divider() {
    return Stack().Height(2).Fill(kRaised);
}

Element AlertDot(Node*& dot) {
    constexpr float kSize = 28;
    return Stack()
        .Size(kSize)
        .Fill(kBad)
        .Radius(kRound)
        .Overlay(Align::End, Align::Start)
        .Shift(-kSize, -kSize)
        .Hidden()
        .Ref(dot);
}

Element Fact(const Words& name, Text*& value) {
    return Line(Label(name, kBody.In(kMuted).OneLine()), Spacer(), Label(value, kStrong.RightAligned().OneLine()))
        .MinHeight(kIcon);
}

Element Figure(const Words& caption, Text*& value) {
    return Lines(Label(value, kTitle.Centered().Lines(1, 0.5f)).MinHeight(90),
                 Label(caption, kLabel.Centered().OneLine()))
        .Grow();
}

Element Intro(const Words& title, const Words& explanation) {
    return Lines(Label(title, kTitle.Lines(2)), Label(explanation, kSmall));
}

// `Gap` and `Padding` replace the values that `Card` has set.
Element EmptyNote(std::string icon, const Words& reason) {
    return Card(Emblem(std::move(icon), kMuted, kHugeIcon), Label(reason, kBody.In(kMuted).Centered()))
        .AlignX(Align::Center)
        .Gap(kGap)
        .Padding({kCardPadding, 2 * kCardPadding});
}

}  // namespace pitchmoor
