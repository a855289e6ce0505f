/*
 * Turns a list of clubs into rounds of home and away ids, either by pairing neighbours once or by
 * rotating the list for a double round robin.
 */
#include "competitions/legacy/pairings.h"

#include <algorithm>

#include "world/club.h"

namespace pitchmoor {

PairingRound PairNeighbours(const std::vector<Club*>& teams) {
    PairingRound round;
    for (std::size_t i = 0; i + 1 < teams.size(); i += 2)
        round.push_back({teams[i]->GetClubID(), teams[i + 1]->GetClubID()});
    return round;
}

std::vector<PairingRound> PairHomeAndAway(std::vector<Club*> teams, int initialTurns) {
    if (teams.size() < 2) return {};
    // The null stands for a rest: the club drawn against it gets no match in that round.
    if (teams.size() % 2 != 0) teams.push_back(nullptr);
    // The first club stays put while the others move up one place, so A B C D becomes A C D B.
    const auto turn = [&] { std::rotate(teams.begin() + 1, teams.begin() + 2, teams.end()); };
    for (int i = 0; i < initialTurns; ++i) turn();

    std::vector<PairingRound> rounds(teams.size() - 1);
    for (PairingRound& round : rounds) {
        for (std::size_t i = 0; i < teams.size(); i += 2) {
            const Club* home = teams[teams.size() - 1 - i];
            const Club* away = teams[i];
            if (home && away) round.push_back({home->GetClubID(), away->GetClubID()});
        }
        turn();
    }

    for (PairingRound round : std::vector(rounds.rbegin(), rounds.rend())) {
        for (Pairing& pairing : round) std::swap(pairing.home, pairing.away);
        rounds.push_back(std::move(round));
    }
    return rounds;
}

}  // namespace pitchmoor
