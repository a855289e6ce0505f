/*
 * Builds a complete hub page from the interface kit and checks that it fits a short and a tall
 * portrait screen. Helper functions return finished cards, which the test mounts into the shell's
 * frame and a navigation screen. For each size the canvas is resized and drawn first, and then
 * texts, buttons and the footer are measured.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "engine/graphics/display.h"
#include "shell/frame.h"
#include "shell/kit.h"
#include "shell/navigation.h"
#include "support/canvas_test.h"

namespace pitchmoor {
namespace {

using namespace Theme;

Element PlayerCard() {
    // These pointers have no value until the builders below have filled them, so the card must be
    // built before its kit, badge and flag are set.
    KitView* kit;
    BadgeView* badge;
    Image* flag;
    Element card =
        HeroCard(Row(Kit(kit, kHugeKit),
                     Lines(Label("Tomás\nDuarte", kTitle), Line(Flag(flag), Label("Porto Velho SC", kSmall))).Grow(),
                     Badge(badge).SelfY(Align::Start))
                     .Gap(kGap))
            .Fill({Color::Rgb(0x5a1526), kCard, Paint::Direction::Right});
    kit->SetKit(Color::Rgb(0xd7263d), Color::Rgb(0x7d1128), "Kit styles/Kit_1");
    kit->SetPrint("Duarte", "9", Color::White());
    badge->SetRating(71);
    flag->picture = "Flags/pt";
    return card;
}

Element Figures() {
    Element row = Row();
    // The first entry fixes the pair type, which lets the others be written as plain braces.
    for (const auto& [caption, value] :
         {std::pair("Games", "13"), {"Goals", "9"}, {"Assists", "4"}, {"Rating", "7.6"}}) {
        Text* text;
        row.Append(Figure(caption, text));
        text->SetText(value);
    }
    return Card(std::move(row));
}

Element LastResults() {
    Element row = Row().Gap(14);
    for (const char letter : std::string_view("WDWLWWDWLW")) {
        BadgeView* dot;
        row.Append(Badge(dot, 76).Radius(kRound));
        // The braces turn the single character into a text. Any letter other than W and L, here D
        // for a draw, gets the muted colour.
        dot->SetValue({letter}, letter == 'W' ? kGood : letter == 'L' ? kBad : kMuted);
    }
    return Card(Label("Last results", kLabel), std::move(row));
}

using KitPageTest = CanvasTest;

/// Set PITCHMOOR_SHOTS to a folder to see the page.
TEST_F(KitPageTest, AHubBuiltFromTheKitFitsEveryScreenShape) {
    // The shell has to come first, because the corner and the currency slot filled next belong to
    // its frame.
    Frame& frame = AddShell(Scene::Root());
    Mount(frame.GetCorner(), Column(Label("Week 14", kStrong), Label("Season 3", kSmall)));
    Mount(frame.GetCurrencySlot(), Line(Chip(Icon("payments", kAccent, kSmallIcon), Label("$48,200", kStrong)),
                                        Chip(Label("<sprite name=gem> 135", kStrong))));
    Node* dot;
    Button* advance;
    Page(Navigation::Instance->AddScreen(CanvasKey::PlayerMenu), {}, PlayerCard(), Figures(),
         TileGrid(Tile("training", "fitness_center", "Training").Holding(AlertDot(dot)),
                  Tile("objectives", "flag", "Objectives"), Tile("stats", "bar_chart", "Stats"),
                  Tile("trophies", "emoji_events", "Trophies"), Tile("relations", "groups", "Relations"),
                  Tile("sponsors", "handshake", "Sponsors")),
         LastResults(), Footer(PrimaryButton("advance", "Advance", "arrow_forward").Ref(advance)));
    // Shown so that the page is tested with the alert dot lying on its tile.
    dot->SetActive(true);
    Navigation::Instance->OpenMenu(CanvasKey::PlayerMenu);
    RunFor(1);

    Canvas& canvas = *Canvas::Instance;
    // The shapes differ as well as the sizes: 540 by 960 is 9:16, while 1080 by 2340 is the taller
    // 9:19.5.
    for (const auto& [width, height] : {std::pair(540, 960), {1080, 2340}}) {
        const auto display = Display::Offscreen(width, height);
        const auto paint = [&](Painter& painter) { canvas.Render(painter); };
        // Without this the checks below would measure the layout of the previous size.
        canvas.Resize(display->GetCanvasSize());
        display->Draw(paint);
        // Pictures are saved only when the variable is set. They are named by width alone, such as
        // kit_540.png, so two sizes of equal width would overwrite each other.
        if (const char* folder = std::getenv("PITCHMOOR_SHOTS"))
            display->SavePng(fmt::format("{}/kit_{}.png", folder, width), paint);

        // The footer must end exactly one gap above the bottom edge, with y growing downwards.
        EXPECT_EQ(advance->GetCanvasRect().Max().y, canvas.GetCanvasSize().y - kGap);
        for (Text* text : Scene::FindAll<Text>()) EXPECT_FALSE(text->IsTruncated()) << text->GetText();
        for (Button* button : Scene::FindAll<Button>()) {
            // A touch at the centre must reach the button itself, so neither its own label, icon
            // or dot nor another widget may catch it.
            EXPECT_EQ(canvas.WidgetAt(CenterOf(*button)), button) << button->GetNode().GetName();
            EXPECT_GE(button->GetSize().y, kTouchSize);
        }
    }
}

}  // namespace
}  // namespace pitchmoor
