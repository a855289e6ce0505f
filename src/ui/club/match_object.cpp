/*
 * Draws one fixture as a row with two sides and a score, optionally on a card with a caption.
 * SetTeams first writes the neutral state, with names or placeholders and a dash, and then
 * overwrites the score if the fixture has a result. The colour behind the score comes from
 * GetWinningMargin, seen from the user's club.
 */
#include "ui/club/match_object.h"

#include <fmt/core.h>

#include "competitions/stage_names.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "shell/colors.h"
#include "ui/club/shown_club.h"
#include "world/club_widgets.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kScoreWidth = 132;
constexpr float kScoreHeight = 64;
constexpr float kCaptionHeight = 40;
constexpr TextStyle kNameStyle = kSmall.In(kText).Sized(34).Lines(2);

}  // namespace

Element MatchTeamObject::BuildKit() {
    return Kit(_kit, kSmallKit).SelfY(Align::Center);
}

Element MatchTeamObject::BuildName(const TextStyle& style) {
    return Label(_teamNameText, style).Grow();
}

void MatchTeamObject::SetTeamDetails(const ClubDefinitionSO& club) {
    _teamNameText->SetPlainText(LocalName(club));
    ShowKit(*_kit, &club);
}

void MatchTeamObject::SetTeamDetails() {
    _teamNameText->SetText(Localization::Translate("team_to_be_decided"));
    _kit->SetUnknown();
}

MatchObject::MatchObject(Node& node, Form form) : Component(node) {
    // The away side is built in mirrored order, kit before name, so that both kits stand next to
    // the score.
    Element sides = Row(_homeTeam.BuildName(kNameStyle.RightAligned()), _homeTeam.BuildKit(),
                        Label(_scoreText, kSmall.Bold().Centered().OneLine())
                            .Size(kScoreWidth, kScoreHeight)
                            .Radius(kSmallGap)
                            .SelfY(Align::Center),
                        _awayTeam.BuildKit(), _awayTeam.BuildName(kNameStyle))
                        .AlignY(Align::Stretch)
                        .Gap(14)
                        .Padding({kSmallGap, 0})
                        .Height(kTableRowHeight);
    if (form == Form::Bare) {
        Mount(node, std::move(sides));
    } else {
        Mount(
            node,
            TableCard(Label(_competitionDetails, kLabel.Centered().OneLine()).Height(kCaptionHeight).Padding({kGap, 0}),
                      std::move(sides)));
    }
}

void MatchObject::SetTeams(const PlayableFixtureContext& context) {
    // One unknown club is enough to show both sides as undecided.
    if (!context.GetHomeClub() || !context.GetAwayClub()) {
        SetTeams();
    } else {
        _homeTeam.SetTeamDetails(*context.GetHomeClub());
        _awayTeam.SetTeamDetails(*context.GetAwayClub());
        SetScore("-", kRaised);
    }
    // This has to follow the branch above, because the overload without a context empties the
    // caption. An undecided fixture thus still names its competition and stage.
    if (_competitionDetails) _competitionDetails->SetPlainText(GetCompetitionDetails(context));

    const ScheduledFixtureState& fixture = context.GetFixture();
    if (!fixture.HasResult()) return;
    // If the user's club wins 1 - 3 away, the margin is 2 and the ground turns positive. A draw,
    // or a match without that club, gives 0 and keeps the neutral ground.
    const int margin = GetWinningMargin(fixture, GetUsersClubId());
    SetScore(fmt::format("{} - {}", fixture.GetHomeGoals(), fixture.GetAwayGoals()),
             margin > 0   ? Colors::PositiveEffectColor
             : margin < 0 ? Colors::NegativeEffectColor
                          : kRaised);
}

void MatchObject::SetTeams() {
    _homeTeam.SetTeamDetails();
    _awayTeam.SetTeamDetails();
    SetScore("-", kRaised);
    if (_competitionDetails) _competitionDetails->SetText({});
}

// A league fixture reads like "name - week 7", with the week word translated. Other competitions
// add the stage name, or nothing when it is blank.
std::string MatchObject::GetCompetitionDetails(const PlayableFixtureContext& context) {
    const std::string name = context.GetLocalCompetitionName();
    const ScheduleRoundState& round = context.GetRound();
    if (context.IsDomesticLeague())
        return fmt::format("{} - {} {}", name, Localization::Translate("week"), round.GetRoundNumber());
    return IsBlank(round.GetStageName()) ? name : name + " - " + GetLocalStageName(round.GetStageName());
}

// The text colour is derived from the ground, so the two must change together.
void MatchObject::SetScore(const std::string& score, Color ground) {
    _scoreText->SetText(score);
    _scoreText->background = ground;
    _scoreText->color = TextOn(ground);
}

// The goals are read without asking whether the fixture was played, so callers check HasResult
// first, as SetTeams does.
int GetWinningMargin(const ScheduledFixtureState& fixture, int clubId) {
    if (!fixture.Involves(clubId)) return 0;
    const int homeMargin = fixture.GetHomeGoals() - fixture.GetAwayGoals();
    return clubId == fixture.GetHomeClubId() ? homeMargin : -homeMargin;
}

}  // namespace pitchmoor
