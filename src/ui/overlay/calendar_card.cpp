#include "ui/overlay/calendar_card.h"

#include <fmt/core.h>

#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "shell/kit/buttons.h"
#include "world/club_widgets.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kHeight = 470;

std::string Capitalized(const std::string& word) {
    const std::string_view initial = FirstCodePoints(word, 1);
    return ToUpper(initial) + word.substr(initial.size());
}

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
    _currentWeekText->SetText(fmt::format("{} {}", Capitalized(Localization::Translate("week")), data.time.week));
    _weekendMidweekText->SetText(data.time.slot == CalendarSlotType::Midweek ? "Midweek" : "Weekend");
    _transferWindowIcon->SetActive(data.isTransferWindow);
    _gamedayObject->SetActive(data.game.has_value());
    _noMatchObject->SetActive(!data.game);
    if (!data.game) return;

    const auto& [opponent, atHome, competitionName] = *data.game;
    ShowKit(*_opponentKit, opponent);
    _opponentText->SetPlainText("v " + (opponent ? LocalName(*opponent) : "-"));
    _homeAwayText->SetText(atHome ? "H" : "A");
    _competitionText->SetPlainText(competitionName);
}

void SimmingCalendarWeek::SetCurrent(bool isCurrent) {
    SetSelected(*_weekBackground, isCurrent);
}

}  // namespace pitchmoor
