/*
 * Lays out the home side, the score over the clock, and the away side in one line, and fills them
 * from a fixture plus the goals and minute it is given. Nothing refreshes itself, so `SetDetails`
 * has to be called again after a change.
 */
#include "match/views/ingame_scoreboard.h"

#include <fmt/core.h>

#include "competitions/playable_fixture_context.h"
#include "match/views/team_banner.h"
#include "world/club_widgets.h"

namespace pitchmoor {

using namespace Theme;

IngameScoreboard::IngameScoreboard(Node& node) : Component(node) {
    Mount(node, Line(Line(Spacer(), Kit(_hometeamKit, kSmallKit), Label(_hometeamName, kHeading.OneLine())).Grow(),
                     Column(Label(_score, kHeading.Centered()), Label(_time, kLabel.In(kAccent).Centered()))
                         .Padding({kGap, kTinyGap})
                         .Fill(kRaised)
                         .Radius(kSmallCorner),
                     Line(Label(_awayteamName, kHeading.OneLine()), Kit(_awayteamKit, kSmallKit)).Grow()));
}

void IngameScoreboard::SetDetails(const PlayableFixtureContext& context, int homeGoals, int awayGoals, int minute) {
    const ClubDefinitionSO* home = context.GetHomeClub();
    const ClubDefinitionSO* away = context.GetAwayClub();
    // With either club missing, everything stays as last shown, score and clock included.
    if (!home || !away) return;

    _hometeamName->SetPlainText(home->GetAbbreviation());
    _awayteamName->SetPlainText(away->GetAbbreviation());
    ShowKit(*_hometeamKit, home);
    ShowAwayKit(*_awayteamKit, *home, *away);
    _score->SetText(fmt::format("{} - {}", homeGoals, awayGoals));
    _time->SetText(FormatMatchClock(minute));
}

std::string FormatMatchClock(int minute) {
    // Pads to two digits but cuts nothing off: 120 gives "120:00". The seconds are fixed.
    return fmt::format("{:02}:00", minute);
}

}  // namespace pitchmoor
