/*
 * Applies week changes and simulation to the matches of a round, through plain pointers that the
 * entries keep alive.
 */
#include "competitions/legacy/gameweek.h"

#include "world/career_queries.h"
#include "world/people/player.h"

namespace pitchmoor {

void Gameweek::SetGameweek(int week) {
    _week = week;
    for (Matchday* match : GetMatches()) match->SetGameweek(week);
}

std::vector<Matchday*> Gameweek::GetMatches() const {
    std::vector<Matchday*> matches;
    for (const Entry& entry : _matches) {
        if (Matchday* match = entry.leg ? entry.leg.get() : entry.single.get()) matches.push_back(match);
    }
    return matches;
}

void Gameweek::SimGameweek(bool simAll) const {
    const Player* user = FindUserPlayer();
    const auto isUsers = [&](const Matchday& match) {
        // Friendlies are matched by the user's nationality, other rounds by club. Without a user
        // no match is held back.
        return user && match.Involves(_nationID == kFriendlies ? user->GetNationalityID() : user->GetCurrentClubID());
    };
    for (Matchday* match : GetMatches()) {
        // Played matches are skipped, so a repeated call does not add goals to them.
        if (!match->MatchIsPlayed() && (simAll || !isUsers(*match))) match->SimulateMatch();
    }
}

}  // namespace pitchmoor
