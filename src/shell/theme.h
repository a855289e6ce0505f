#pragma once

#include "engine/canvas/text.h"

/// The game's look: every colour, size and type style that a screen may use.
namespace pitchmoor::Theme {

constexpr Color kBackground = Color::Rgb(0x0c1322);
constexpr Color kBar = Color::Rgb(0x111a2c);
constexpr Color kCard = Color::Rgb(0x172136);
constexpr Color kRaised = Color::Rgb(0x22304d);
constexpr Color kText = Color::Rgb(0xf4f7fb);
constexpr Color kMuted = Color::Rgb(0x93a1ba);
constexpr Color kAccent = Color::Rgb(0xb8f23f);
constexpr Color kGem = Color::Rgb(0x4fd1ff);
constexpr Color kGood = Color::Rgb(0x3ddc84);
constexpr Color kBad = Color::Rgb(0xff5d6c);
constexpr Color kBronze = Color::Rgb(0xd08a52);
constexpr Color kSilver = Color::Rgb(0xc9d3e3);
constexpr Color kGold = Color::Rgb(0xffc53d);
constexpr Color kElite = Color::Rgb(0x8e5cf7);
/// Behind the user's own row in a list.
constexpr Color kHighlight = Color::Rgb(0x2e4224);
/// Light surfaces, and the text on them and on any bright colour.
constexpr Color kPaper = kText;
constexpr Color kInk = kBackground;
constexpr Color kSoftInk = Color::Rgb(0x3f4d69);
/// Between a modal layer and what it covers.
constexpr Color kScrim = Color::Rgb(0x04070e).WithAlpha(0.8f);

constexpr float kMargin = 44;
constexpr float kGap = 32;
constexpr float kSmallGap = 20;
constexpr float kTinyGap = 8;
constexpr float kCardPadding = 40;
constexpr float kCorner = 44;
constexpr float kSmallCorner = 32;
/// As a radius it makes a pill or a circle.
constexpr float kRound = 10000;
constexpr float kLine = 6;

constexpr float kMainButtonHeight = 150;
constexpr float kTouchSize = 120;
constexpr float kTableRowHeight = 96;

constexpr float kSmallIcon = 48;
constexpr float kIcon = 64;
constexpr float kLargeIcon = 80;
constexpr float kHugeIcon = 150;

constexpr float kSmallKit = 72;
constexpr float kMediumKit = 120;
constexpr float kLargeKit = 200;
constexpr float kHugeKit = 310;

constexpr TextStyle kBody{{.font = Font::Medium, .size = 42}, kText};
constexpr TextStyle kStrong = kBody.Bold();
constexpr TextStyle kSmall{{.font = Font::Medium, .size = 36}, kMuted};
constexpr TextStyle kLabel{{.font = Font::Bold, .size = 30}, kMuted, /*capitals=*/true};
constexpr TextStyle kHeading{{.font = Font::DisplayBold, .size = 50}, kText};
constexpr TextStyle kTitle{{.font = Font::DisplayExtraBold, .size = 72}, kText};
constexpr TextStyle kScore{{.font = Font::DisplayExtraBold, .size = 120}, kText};

/// ITU-R BT.601 luma.
constexpr float Brightness(Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

/// Ink on a bright ground, the text colour on a dark one.
constexpr Color TextOn(Color ground) {
    return Brightness(ground) > 0.52f ? kInk : kText;
}

}  // namespace pitchmoor::Theme

/// The canvas's layers, back to front, for `Element::OnLayer`. Screens and bars are on layer 0.
namespace pitchmoor::Layer {

enum : int {
    FullScreen = 1,
    Sheet,
    Tutorial,
    EventCard,
    Processing,
    Offer,
    Purchase,
    Newspaper,
    Toast,
    Loading,
};

}  // namespace pitchmoor::Layer
