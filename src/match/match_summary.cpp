/*
 * Gathers what the post-match screen tells about the user's game: minutes, goals, assists, rating
 * and pay.
 */
#include "match/match_summary.h"

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "competitions/playable_fixture_context.h"
#include "engine/core/scene.h"
#include "match/highlight_list.h"

namespace pitchmoor {

MatchSummary MatchSummary::Of(const PlayableFixtureContext& context) {
    GameManager& career = *GameManager::Instance;
    MatchSummary summary;

    const PlayingTime& playingTime = career.GetPlayingTime(context.UsesNationalTeams());
    summary.minutes = playingTime.GetStoppingMinute() - playingTime.GetStartingMinute();
    // Without a list the counts keep their defaults.
    if (const auto* highlights = Scene::Find<HighlightList>(Inactive::Include)) {
        summary.goals = highlights->Count(HighlightOutcome::Goal);
        summary.assists = highlights->Count(HighlightOutcome::Assist);
        summary.goalsPaid = highlights->GetGoalBonusesPaid();
        summary.assistsPaid = highlights->GetAssistBonusesPaid();
    }
    // The career holds only the last rating, which for a match without minutes would belong to an
    // earlier one.
    if (summary.minutes > 0) summary.rating = career.GetLastRating();

    const bool captain = career.GetCaptaincyStatus();
    // Salary counts only when the step from this fixture's time point raises the weekly tick.
    if (TimeController::StepRaisesWeeklyTick(context.GetTimePoint())) {
        summary.salary = career.GetContract().GetSalary(captain);
    }
    summary.goalBonus = career.GetContract().GetGoalBonus(captain);
    summary.assistBonus = career.GetContract().GetAssistBonus(captain);
    return summary;
}

int MatchSummary::GetTotalPay() const {
    // The products are formed in 64 bits, since 50,000 * 50,000 already exceeds a 32-bit `int`,
    // and the sum is narrowed at the end. Only paid goals and assists earn a bonus: 1,000 + 200 *
    // 2 + 100 * 1 = 1,500.
    return Saturate(salary + std::int64_t{goalBonus} * goalsPaid + std::int64_t{assistBonus} * assistsPaid);
}

}  // namespace pitchmoor
