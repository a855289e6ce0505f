/*
 * Plays the shoot-out as alternating kicks, home side first, until `MatchScore` calls it decided.
 * Each kick is the user's, played on the pitch, or a computer's, settled by one roll, and both end
 * in `RegisterPenalty`. Finishing sets `wonOnPenalties`, which stops the loop and gives the winner
 * a goal, so the tie is no longer level.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/match_engine.h"
#include "world/club.h"

namespace pitchmoor {
namespace {

constexpr int kPenaltyTakers = 11;
/// A computer's kick goes in below the first roll, and is saved below the second.
constexpr float kGoalBelow = 0.72f;
// Rolls from here up are neither goal nor save, but the shoot-out counts them as misses just like
// saves.
constexpr float kSaveBelow = 0.90f;

constexpr float kSecondsBeforeFirstKick = 1;
constexpr float kSecondsAroundAiKick = 0.6f;
constexpr float kSecondsAfterUserKick = 1.5f;
constexpr float kSecondsBetweenKicks = 0.75f;

HighlightOutcome RollAiPenaltyOutcome() {
    const float roll = Random::Value();
    return roll < kGoalBelow   ? HighlightOutcome::Goal
           : roll < kSaveBelow ? HighlightOutcome::Save
                               : HighlightOutcome::None;
}

}  // namespace

Routine MatchEngine::PlayPenaltyShootout() {
    _userPenaltyTurn = Random::Range(1, kPenaltyTakers + 1);
    _presenter.UpdatePenaltyScoreText(_score);
    Report({HighlightType::Penalties, _time});
    co_await Seconds(kSecondsBeforeFirstKick);

    for (int kick = 0; !_score.wonOnPenalties; ++kick) {
        co_await TakePenalty(kick % 2 == 0 ? Side::Home : Side::Away);
        // `kick` counts from 0, so the first ten kicks follow the regulation rule and sudden death
        // begins with the eleventh.
        const bool suddenDeath = kick >= 2 * MatchScore::kRegulationKicks;
        if (_score.IsPenaltyShootoutDecided(suddenDeath)) FinalizePenaltyShootout();
    }
}

Routine MatchEngine::TakePenalty(Side side) {
    // When his penalty cannot be set up, the computer takes the kick in his place.
    if (ShouldUserTakePenalty(side) && SetUpUserPenalty()) {
        co_await TakeUserPenalty(side);
    } else {
        co_await TakeAiPenalty(side);
    }
    // Counted whoever took the kick, since his turn is measured in kicks of his side.
    if (side == GetUsersSide()) ++_userTeamPenaltyTurnsTaken;
    _presenter.UpdatePenaltyScoreText(_score);
    co_await Seconds(kSecondsBetweenKicks);
}

bool MatchEngine::ShouldUserTakePenalty(Side side) const {
    // For turn 3 the remainder is zero after 2 kicks of his side, and again after 13, so he takes
    // the third and the fourteenth. Before his turn the left side is negative, at lowest -10, and
    // cannot be a multiple of 11.
    return side == GetUsersSide() && (_userTeamPenaltyTurnsTaken - _userPenaltyTurn + 1) % kPenaltyTakers == 0;
}

bool MatchEngine::SetUpUserPenalty() {
    // An outcome left from before would end the wait in `AwaitOutcome` before he has kicked.
    _highlightOutcome.reset();
    _presenter.SwitchScreen(/*toIngame=*/true);
    const bool isSetUp = _presenter.SetupPenaltyHighlight();
    if (!isSetUp) _presenter.SwitchScreen(/*toIngame=*/false);
    return isSetUp;
}

Routine MatchEngine::TakeUserPenalty(Side side) {
    _presenter.UpdatePenaltyScoreText(_score);
    co_await AwaitOutcome();
    // The kick goes to the shoot-out tally and not through `RegisterHighlightOutcome`, so it adds
    // no goal to the match score.
    RegisterPenalty(side, *_highlightOutcome);
    _presenter.ShowOutcome(*_highlightOutcome, kSecondsAfterUserKick);
    co_await Seconds(kSecondsAfterUserKick);
    _highlightOutcome.reset();
    _presenter.SwitchScreen(/*toIngame=*/false);
}

Routine MatchEngine::TakeAiPenalty(Side side) {
    co_await Seconds(kSecondsAroundAiKick);
    RegisterPenalty(side, RollAiPenaltyOutcome());
    co_await Seconds(kSecondsAroundAiKick);
}

void MatchEngine::RegisterPenalty(Side side, HighlightOutcome outcome) {
    const bool scored = outcome == HighlightOutcome::Goal;
    _score.RegisterPenalty(side, scored);
    Report({scored ? HighlightType::PenaltyGoal : HighlightType::PenaltyMiss, _time, &GetTeam(side)});
}

void MatchEngine::FinalizePenaltyShootout() {
    _score.FinalizePenaltyShootout();
    // Finalizing has also changed the ordinary score: 1-1 with the home side ahead on penalties
    // now reads 2-1.
    _presenter.UpdateScore(_score);
    _presenter.UpdatePenaltyScoreText(_score);
}

/// A safety net: the schedule must never get a decider without a winner.
void MatchEngine::ForcePenaltyFallbackWinner() {
    // Logged first, while the score is still the unresolved one.
    Log::Error(
        "MatchView: Knockout match still unresolved after normal resolution flow. Tournament='{}', Stage='{}', "
        "Home='{}', Away='{}', Score={}-{}, Aggregate={}-{}. Forcing penalty fallback.",
        _context.GetCompetitionName(), _context.GetRound().GetStageName(), _homeTeam->GetClubName(),
        _awayTeam->GetClubName(), _score.home.goals, _score.away.goals, _score.home.aggregate, _score.away.aggregate);
    // The penalty goals must differ before finalizing, which reads the winner from them.
    _score.ForcePenaltyWinner(Random::Value() < 0.5f ? Side::Home : Side::Away);
    FinalizePenaltyShootout();
}

}  // namespace pitchmoor
