/*
 * Keeps the tallies of the user's career and plays out a match for him without the pitch.
 * SimMatchWithPlayer needs a fixture that already holds its score: for each goal of the user's
 * team it rolls whether he scored it, set it up or had no part. The results go through AddGoal and
 * AddAssist, then through AddGame and AddRating if he played long enough. A club rating goes on to
 * move the manager's relationship, the fans and the reputation, while a national one is only
 * recorded.
 */
#include "career/career_observer.h"
#include "career/game_manager.h"
#include "career/match_events.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/random.h"
#include "services/analytics.h"
#include "services/attribution/attribution_manager.h"
#include "world/club.h"
#include "world/people/person_database.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {
namespace {

// A simulated performance. The chances are per goal of the team, for a whole match by a player of its strength.
constexpr float kLowestBaseRating = 5.0f;
constexpr float kHighestBaseRating = 6.5f;
constexpr float kGoalChance = 0.175f;
constexpr float kAssistChance = 0.04f;
constexpr float kRatingPerGoal = 1.5f;
constexpr float kRatingPerAssist = 1.2f;
constexpr float kMinRating = 1;
constexpr float kMaxRating = 10;
/// A player this far above his club has three times the chances.
constexpr int kFullAdvantage = 10;
constexpr float kLeastShareThatCounts = 0.01f;

/// Narrows the playing time to the regular minutes and gives its share of them.
float PlayRegularTime(PlayingTime& playingTime) {
    // The stop is clamped first because it bounds the start, so the share can't be negative. A
    // starter planned for 0 to 121 becomes 0 to 90, a share of 1; a substitute from minute 60 gets
    // 30 / 90; a player left out at 121 becomes 90 to 90, a share of 0.
    const int stop = Clamp(playingTime.GetStoppingMinute(), 0, PlayingTime::kFullTime);
    const int start = Clamp(playingTime.GetStartingMinute(), 0, stop);
    playingTime.SetStoppingMinute(stop);
    playingTime.SetStartingMinute(start);
    return static_cast<float>(stop - start) / PlayingTime::kFullTime;
}

// The user's team must be in the fixture, since any team that isn't the home side is given the
// away goals. National matches compare the club id of the national team's definition, not the
// user's club.
int GoalsOfUsersTeam(const PlayableFixtureContext& context, const Player& player) {
    int teamId = player.GetCurrentClubID();
    if (context.UsesNationalTeams()) {
        const ClubDefinitionSO* team = RuntimeClubs::GetNationalTeamDefinitionByNationId(player.GetNationalityID());
        teamId = team ? team->GetClubId() : -1;
    }
    const ScheduledFixtureState& fixture = context.GetFixture();
    return fixture.GetHomeClubId() == teamId ? fixture.GetHomeGoals() : fixture.GetAwayGoals();
}

HighlightOutcome RollShareInGoal(float involvement) {
    // The assist is rolled only after the goal roll fails, so one team goal never gives him both.
    // With an involvement of 1 he scores 17.5% of the goals and assists 4% of the rest; with 3,
    // the highest the simulation passes, it is 52.5% and 12%.
    if (involvement * kGoalChance > Random::Value()) return HighlightOutcome::Goal;
    return involvement * kAssistChance > Random::Value() ? HighlightOutcome::Assist : HighlightOutcome::None;
}

}  // namespace

// Serves the overloads that take a flag and writes to the current season. The overloads that take
// a fixture leave the choice of statistics to `_record`.
Statistics& GameManager::GetLeagueOrNationalStatistics(bool international) {
    return international ? GetCurrentSeason().GetNationalTeamStatistics() : GetCurrentSeason().GetLeagueStats();
}

void GameManager::AddGame(bool international) {
    if (_myPlayer) GetLeagueOrNationalStatistics(international).AddGame();
}

void GameManager::AddGoal(const PlayableFixtureContext* fixtureContext) {
    OnStatUpdated.Raise(StatType::Goals);
    _record.GetStatisticsForFixture(fixtureContext).AddGoal();
}

void GameManager::AddAssist(const PlayableFixtureContext* fixtureContext) {
    OnStatUpdated.Raise(StatType::Assists);
    _record.GetStatisticsForFixture(fixtureContext).AddAssist();
}

void GameManager::AddGoal(bool international) {
    OnStatUpdated.Raise(StatType::Goals);
    GetLeagueOrNationalStatistics(international).AddGoal();
}

void GameManager::AddAssist(bool international) {
    OnStatUpdated.Raise(StatType::Assists);
    GetLeagueOrNationalStatistics(international).AddAssist();
}

void GameManager::AddRating(float rating, bool international) {
    GetCurrentSeason().AddRating(rating, international);
    _lastRating = rating;
    if (international) return;

    PersonDatabase::Instance->ImpactOnManagerRelationship(rating);
    _standing.UpdateFanApprovalFromMatchRating(rating);
    _standing.UpdateReputationFromMatchRating(rating);
}

void GameManager::SimMatchWithPlayer(const PlayableFixtureContext& fixtureContext) {
    auto* outcomes = Scene::Find<IMatchOutcomeList>(Inactive::Include);
    // Comes before the check of the clubs, so the old list is emptied even when the match is then
    // dropped.
    if (outcomes) outcomes->BeginSimulatedMatch();
    if (!fixtureContext.GetHomeClub() || !fixtureContext.GetAwayClub()) return;

    const bool international = fixtureContext.UsesNationalTeams();
    float rating = Random::Range(kLowestBaseRating, kHighestBaseRating);
    // Narrows the stored playing time itself, through the reference, so the minutes stay changed
    // until the plan is restored.
    const float share = PlayRegularTime(GetPlayingTime(international));
    const int lead = _myPlayer->GetPlayerStats().GetAverageRating() - GetClubRatingById(_myPlayer->GetCurrentClubID());
    // A user rated 78 at a club rated 73 leads by 5, which gives 0.5 here and doubles his chances
    // below. A user weaker than his club is held at 0 and loses nothing.
    const float advantage = static_cast<float>(Clamp(lead, 0, kFullAdvantage)) / kFullAdvantage;

    // Without a list the count is 0, which also keeps the loop from using the null pointer.
    const int teamGoals = outcomes ? GoalsOfUsersTeam(fixtureContext, *_myPlayer) : 0;
    for (int goal = 0; goal < teamGoals; ++goal) {
        const HighlightOutcome outcome = RollShareInGoal(share * (1 + 2 * advantage));
        if (outcome == HighlightOutcome::None) continue;
        const bool scored = outcome == HighlightOutcome::Goal;
        outcomes->AppendSimulatedOutcome(outcome);
        scored ? AddGoal(&fixtureContext) : AddAssist(&fixtureContext);
        // Clamped after each goal, so 6.0 with three goals ends at 10 and not at 10.5.
        rating = Clamp(rating + (scored ? kRatingPerGoal : kRatingPerAssist), kMinRating, kMaxRating);
    }
    // One minute is a share of about 0.011 and counts as a game; a player left out has 0 and gets
    // neither a game nor a rating.
    if (share > kLeastShareThatCounts) {
        AddGame(international);
        AddRating(rating, international);
    }

    const ScheduledFixtureState& fixture = fixtureContext.GetFixture();
    AttributionManager::TrackMatchSimmed(fixture.GetHomeGoals(), fixture.GetAwayGoals(),
                                         fixtureContext.GetCompetitionName(), international);
    Analytics::LogEvent("game_simmed");
}

void GameManager::AddTrophy(Trophy trophy) {
    // Stored before the observers are told, so they find the trophy already in the record.
    _record._wonTrophies.push_back(trophy);
    for (ICareerObserver* observer : CareerObservers()) observer->OnTrophyAdded(trophy);
}

void GameManager::AddTrophy(CompetitionType competitionType, InternationalCompetition internationalCompetition,
                            PersonalPrize personalPrize) {
    AddTrophy(Trophy(_myPlayer->GetCurrentClubID(), PlayerSeason::GetCurrentLeagueTier(), competitionType,
                     internationalCompetition, personalPrize));
}

void GameManager::UpdateLeagueTierOfNewSeason() {
    // The tier is written only while the newest season record carries the career's current season
    // number, which keeps an earlier season's tier as it was.
    if (!_myPlayer || GetCurrentSeason().GetSeason() != GetSeasonNumber()) return;
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(GetCurrentSeason().GetClubID());
    if (club) GetCurrentSeason().SetLeagueTier(ScheduleGeneratorV2::Instance->GetRuntimeLeagueTierForClub(club));
}

}  // namespace pitchmoor
