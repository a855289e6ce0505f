/*
 * Runs a played match from kick-off to the hand-over of its result. `GameStart` is a coroutine
 * that awaits the normal minutes, then extra time and a shoot-out while a decider is still level.
 * Its steps share `_score` and `_time`, which grow across the phases and are read at the end. The
 * result is stored before the user's performance, and the clock advances last.
 */
#include "match/match_engine.h"

#include <algorithm>

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/time_controller.h"
#include "competitions/result_override.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "match/highlight_list.h"
#include "match/match_rating.h"
#include "match/pitch/ingame_events.h"
#include "services/attribution/attribution_manager.h"
#include "world/club.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {
namespace {

// Seconds between recording the match and leaving for the post-match screen.
constexpr float kFullTimePause = 1.2f;

// A debut is full of moments, evenly spread, and one of them is a penalty.
constexpr int kFewestDebutChances = 10;
constexpr int kMostDebutChances = 15;
constexpr int kFirstDebutChanceMinute = 5;
constexpr int kLastDebutChanceMinute = 82;
// The draw is cast straight to `IngameSituation`, so the enumerators with the values 0 to 2 have
// to be the open-play ones.
constexpr int kOpenPlaySituations = 3;

// A null definition gives a null team, which makes `Create` fail. For national teams the club
// definition only serves to find the nation, and -1 is looked up when it has none.
std::shared_ptr<Club> BuildCompatibilityTeam(const ClubDefinitionSO* definition, bool nationalTeam) {
    if (!definition) return nullptr;
    if (!nationalTeam) return GameManager::Instance->GetCompatibilityClub(definition->GetClubId());
    const NationDefinitionSO* nation = definition->GetNation();
    return GameManager::Instance->GetCompatibilityNationalTeam(nation ? nation->GetNationId() : -1);
}

}  // namespace

// The constructor cannot report failure, so the teams are checked here after it has run. An engine
// that is handed out has both teams, and the other methods dereference them without a check.
std::unique_ptr<MatchEngine> MatchEngine::Create(const PlayableFixtureContext& context, IMatchPresenter& presenter,
                                                 HighlightList& highlights, const Settings& settings) {
    std::unique_ptr<MatchEngine> engine(new MatchEngine(context, presenter, highlights, settings));
    return engine->_homeTeam && engine->_awayTeam ? std::move(engine) : nullptr;
}

MatchEngine::MatchEngine(const PlayableFixtureContext& context, IMatchPresenter& presenter, HighlightList& highlights,
                         const Settings& settings)
    : _context(context),
      _presenter(presenter),
      _highlights(highlights),
      _settings(settings),
      _homeTeam(BuildCompatibilityTeam(context.GetHomeClub(), context.UsesNationalTeams())),
      _awayTeam(BuildCompatibilityTeam(context.GetAwayClub(), context.UsesNationalTeams())),
      _playingTeam(GameManager::Instance->GetPlayingTeam(context.UsesNationalTeams())),
      _extraTimePossible(context.IsKnockoutDecider()) {
    // This happens even when `Create` then returns null.
    _highlights.SetSimmedMatch(false);
}

Routine MatchEngine::GameStart() {
    KickOff();
    co_await MinuteAction(PlayingTime::kFullTime);
    // The tie is tested afresh before each further step, so a goal in extra time is enough to skip
    // the shoot-out. Outside a decider the test is false whatever the score.
    if (NeedsKnockoutResolution()) {
        Report({HighlightType::ExtraTime, _time});
        co_await MinuteAction(kExtraTimeMinutes);
    }
    if (NeedsKnockoutResolution()) co_await PlayPenaltyShootout();
    if (NeedsKnockoutResolution() && !_score.wonOnPenalties) ForcePenaltyFallbackWinner();

    // A plan can reach beyond the minutes that were played. A planned stop at 120 in a match that
    // ended at 90 becomes 90, which keeps the minutes in the post-match summary true.
    GetPlayingTime().SetStoppingMinute(std::min(GetPlayingTime().GetStoppingMinute(), _time));
    _presenter.SwitchScreen(/*toIngame=*/false);
    RecordResult();
    RecordPerformance();

    co_await Seconds(kFullTimePause);
    OpenScreen(CanvasKey::Postmatch, _context);
    TimeController::Instance->CallOnAdvance(/*simAllGames=*/false);
}

void MatchEngine::KickOff() {
    // The sides have swapped grounds since the first leg, so today's home side takes the away
    // goals of that match. After a first leg of 2-1 the aggregate starts at 1 for home and 2 for
    // away. A second leg must have a linked fixture.
    if (_context.IsSecondLeg()) {
        _score.home.aggregate = _context.GetLinkedFixture()->GetAwayGoals();
        _score.away.aggregate = _context.GetLinkedFixture()->GetHomeGoals();
    }
    PlayingTime& playingTime = GetPlayingTime();
    // An abandoned attempt at this match may have taken him off.
    playingTime.RestorePlan();
    // The ratings are computed from this list, so it has to start empty.
    _highlights.ResetHighlights();
    _highlightOutcome.reset();

    const CareerRecord& record = GameManager::Instance->GetRecord();
    _isFirstPlayedMatch = record.GetTotalGames() + record.GetTotalNationalTeamGames() == 0;
    if (_isFirstPlayedMatch) BuildFirstMatchChanceSchedule();

    // Set before the first minute so that `UpdatePlayerPlayingState` sees no change for a starter
    // and reports no substitution. In a debut he plays whatever the plan says.
    _playerIsCurrentlyPlaying =
        _isFirstPlayedMatch || playingTime.GetStartingMinute() == 0 || playingTime.GetWholeGameStatus();
    _presenter.SetPlayerPlayingText(_playerIsCurrentlyPlaying);
    Report({HighlightType::GameStart, 1});
}

void MatchEngine::BuildFirstMatchChanceSchedule() {
    const int count = Random::Range(kFewestDebutChances, kMostDebutChances + 1);
    // The lower bound of 1 keeps the penalty from being the first chance.
    const int penaltyIndex = Random::Range(1, count);
    for (int i = 0; i < count; ++i) {
        // The first chance falls on minute 5 and the last on 82. With 12 chances the step is 77 /
        // 11 = 7, giving 5, 12, 19 and so on. With 15 it is 5.5, and rounding half to even turns
        // 10.5 into 10 and 21.5 into 22. The minimum of 10 chances keeps the divisor above zero.
        const double offset = static_cast<double>((kLastDebutChanceMinute - kFirstDebutChanceMinute) * i) / (count - 1);
        const auto situation = i == penaltyIndex ? IngameSituation::Penalty
                                                 : static_cast<IngameSituation>(Random::Range(0, kOpenPlaySituations));
        // Pushed in rising order of minutes, because only the front of the queue is ever compared
        // with the clock.
        _firstMatchChances.push({RoundHalfEven(kFirstDebutChanceMinute + offset), situation});
    }
}

void MatchEngine::RecordResult() {
    int winnerClubId = ResolveWinnerClubId();
    // The override gets its turn before the score is shown, reported and stored, so all three use
    // the values that stand after it.
    if (auto* developer = Scene::Find<IResultOverride>(Inactive::Include)) {
        developer->TryApplyForcedResult(_context, _score.home.goals, _score.away.goals, winnerClubId);
    }
    _presenter.UpdateScore(_score);
    Report({HighlightType::GameOver, _time});

    ScheduleGeneratorV2& schedule = *ScheduleGeneratorV2::Instance;
    // The user's result is stored before the rest of the slot is simulated.
    schedule.SetFixtureResultWithoutResolving(_context, _score.home.goals, _score.away.goals, winnerClubId);
    schedule.SimulateUnplayedFixturesForSlot(_context.GetWeek(), _context.GetSlot(), _context);
}

/// The aggregate answers for a single match too, and for a shoot-out, whose winner has been given a goal. A first leg
/// decides nothing, whatever its score.
int MatchEngine::ResolveWinnerClubId() const {
    if (!_context.IsKnockoutDecider() || _score.IsTieLevel()) return kUndecidedClub;
    // Neither definition can be null here, since a null one would have left the engine without a
    // team.
    return (_score.home.aggregate > _score.away.aggregate ? _context.GetHomeClub() : _context.GetAwayClub())
        ->GetClubId();
}

void MatchEngine::RecordPerformance() {
    const PlayingTime& playingTime = GetPlayingTime();
    // A start planned for later than the final minute leaves the stop, cut down in `GameStart`,
    // before the start, and so he took no part.
    const bool tookPart =
        playingTime.GetStoppingMinute() >= playingTime.GetStartingMinute() || playingTime.GetWholeGameStatus();
    const bool international = _context.UsesNationalTeams();

    const float rating = CalculateGameRating(_highlights.GetHighlights());
    if (tookPart) GameManager::Instance->AddRating(rating, international);
    AttributionManager::TrackMatchPlayed(_score.home.goals, _score.away.goals, _context.GetCompetitionName(),
                                         international);
    if (!tookPart) return;
    // An exception from a listener ends here, because `GameStart` still has to open the next
    // screen and advance the clock.
    try {
        IngameEvents::InvokeOnGamePlayed(international);
    } catch (const std::exception&) {
        Log::Info("Did not play in game.");
    }
}

PlayingTime& MatchEngine::GetPlayingTime() const {
    return GameManager::Instance->GetPlayingTime(_context.UsesNationalTeams());
}

Side MatchEngine::GetUsersSide() const {
    // Away is also the answer when there is no playing team.
    return _playingTeam && _playingTeam->GetClubID() == _homeTeam->GetClubID() ? Side::Home : Side::Away;
}

}  // namespace pitchmoor
