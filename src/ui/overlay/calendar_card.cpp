/*
 * Draws one week of the calendar strip. The card holds a match block and a no-match block in the
 * same frame, and SetWeekData shows exactly one of them, according to whether the slot has a game.
 * The mark of the current week is set apart from the data, so it can move without refilling a
 * card.
 */
#include "ui/overlay/calendar_card.h"

#include "engine/text/localization.h"
#include "shell/kit/buttons.h"
#include "world/club_widgets.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

// The width is public in the class because the strip derives its step from it; the height matters
// only here.
constexpr float kHeight = 470;

}  // namespace

SimmingCalendarWeek::SimmingCalendarWeek(Node& node) : Component(node) {
    const TextStyle small = kSmall.Sized(kLabel.format.size).Centered();
    Mount(
        node,
        Card(
            Row(Column(Label(_currentWeekText, kStrong.OneLine()), Label(_weekendMidweekText, kLabel.OneLine())).Grow(),
                Icon("swap_horiz", kGem, kSmallIcon).Ref(_transferWindowIcon)),
            Lines(Line(Kit(_opponentKit), Label(_homeAwayText, kHeading.In(kAccent))).Centered(),
                  Label(_opponentText, small.Bold().In(kText).Lines(2)), Label(_competitionText, small.Lines(3)))
                .Grow()
                .AlignY(Align::Center)
                .Ref(_gamedayObject),
            Lines(Icon("fitness_center", kRaised, kTouchSize).SelfX(Align::Center),
                  Label(Term("overlay_no_match"), small.OneLine()))
                .Grow()
                .AlignY(Align::Center)
                .Ref(_noMatchObject))
            .Size(kWidth, kHeight)
            .Padding(kSmallGap + kTinyGap)
            .Radius(kSmallCorner)
            .Ref(_weekBackground));
}

void SimmingCalendarWeek::SetWeekData(const CalendarSlotVisualData& data) {
    _currentWeekText->SetText(Localization::Translate("bar_week", {{"WEEK", std::to_string(data.time.week)}}));
    _weekendMidweekText->SetText(LocalName(data.time.slot));
    _transferWindowIcon->SetActive(data.isTransferWindow);
    _gamedayObject->SetActive(data.game.has_value());
    _noMatchObject->SetActive(!data.game);
    // The match block is hidden by now, so its old texts may stay until a later game overwrites
    // them.
    if (!data.game) return;

    // The names bind by position, so they must follow the order of the members in Game.
    const auto& [opponent, atHome, competitionName] = *data.game;
    ShowKit(*_opponentKit, opponent);
    // An opponent not yet known appears as "-" in the versus line, while venue and competition are
    // still shown.
    _opponentText->SetPlainText(
        Localization::Translate("overlay_versus", {{"CLUB", opponent ? LocalName(*opponent) : "-"}}));
    _homeAwayText->SetText(Term(atHome ? "overlay_home" : "overlay_away"));
    _competitionText->SetPlainText(competitionName);
}

void SimmingCalendarWeek::SetCurrent(bool isCurrent) {
    SetSelected(*_weekBackground, isCurrent);
}

}  // namespace pitchmoor
