/*
 * Turns cup rounds into text and books continental group matches into a run's record.
 */
#include "world/club_seasons.h"

#include <array>

namespace pitchmoor {

std::string CupSeason::GetRoundString() const {
    static constexpr std::array kRounds{"Round 1",       "Round 2",    "Round 3", "Round 4",
                                        "Quarter final", "Semi-final", "Final"};
    // Round 5 reads index 4, "Quarter final"; the initial 0 and anything above 7 give "Undefined".
    return _round >= 1 && _round <= std::ssize(kRounds) ? kRounds[_round - 1] : "Undefined";
}

void CupSeason::SetCompetitionStatus(bool status, int round) {
    _stillInTournament = status;
    _round = round;
}

void InternationalSeason::SetGroup(int group) {
    *this = InternationalSeason(_internationalCompetition);
    // Set after the reset, which puts the group back to 0 along with the round, status and record.
    _group = group;
}

void InternationalSeason::UpdateStats(const IMatchday& matchday, int goalsFor, int goalsAgainst) {
    if (_round != kGroupStage) return;
    _seasonResult.UpdateStats(goalsFor, goalsAgainst);
    OnMatchRegistered.Raise(matchday);
}

}  // namespace pitchmoor
