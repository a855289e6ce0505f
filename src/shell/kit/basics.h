#pragma once

#include <string>

#include "engine/canvas/element.h"
#include "engine/canvas/image.h"
#include "shell/theme.h"

namespace pitchmoor {

// Text and pictures
Element Label(const Words& words, const TextStyle& style = Theme::kBody);
/// An empty one, to be filled later.
Element Label(Text*& text, const TextStyle& style = Theme::kBody);
/// By its name in the icon font, such as "emoji_events". It is a `Text`.
Element Icon(std::string name, Color color = Theme::kText, float size = Theme::kIcon);
/// An icon on a disc.
Element Emblem(std::string icon, Color color = Theme::kAccent, float size = Theme::kTouchSize);
/// An `Image`; give it a size.
Element Picture(std::string name, Color tint = Color::White());
Element Flag(Image*& image, float width = 60);

// Surfaces
Element Card();
template <class... Children>
Element Card(Children... children) {
    return Card().Holding(std::move(children)...);
}

/// The card at the top of a screen that says what it is about.
template <class... Children>
Element HeroCard(Children... children) {
    return Card(std::move(children)...).Fill({Theme::kRaised, Theme::kCard});
}

/// A card without padding or gaps, for rows that reach from edge to edge.
template <class... Children>
Element TableCard(Children... children) {
    return Card(std::move(children)...).Padding({0, Theme::kSmallGap}).Gap(0);
}

/// Cards one below the other.
template <class... Children>
Element List(Children... children) {
    return Column(std::move(children)...).Gap(Theme::kSmallGap);
}

/// Side by side with a small gap.
template <class... Children>
Element Line(Children... children) {
    return Row(std::move(children)...).Gap(Theme::kSmallGap);
}

/// Texts that belong together, one below the other.
template <class... Children>
Element Lines(Children... children) {
    return Column(std::move(children)...).Gap(Theme::kTinyGap);
}

/// A pill around an icon or a few words.
template <class... Children>
Element Chip(Children... children) {
    return Row(std::move(children)...).Gap(14).Padding({28, 14}).Fill(Theme::kRaised).Radius(Theme::kRound);
}

Element Divider();
/// The red dot in the corner of something that wants attention; hidden at first.
Element AlertDot(Node*& dot);

// Small groups
/// A name on the left and its value on the right.
Element Fact(const Words& name, Text*& value);
/// A large number over its caption. Figures in a `Row` share its width.
Element Figure(const Words& caption, Text*& value);
/// A title with a line of explanation under it.
Element Intro(const Words& title, const Words& explanation);
/// Says why a list is empty.
Element EmptyNote(std::string icon, const Words& reason);

}  // namespace pitchmoor
