#pragma once

#include <vector>

namespace pitchmoor {

class Club;

/// Two teams by id.
struct Pairing {
    int home;
    int away;
};
using PairingRound = std::vector<Pairing>;

/// The first with the second, the third with the fourth, and so on. The last of an odd number is left out.
PairingRound PairNeighbours(const std::vector<Club*>& teams);

/// Everyone against everyone by the circle method, turned `initialTurns` times before the first round; then the same
/// rounds backwards with the venues swapped. With an odd number, one team rests in each round.
std::vector<PairingRound> PairHomeAndAway(std::vector<Club*> teams, int initialTurns);

}  // namespace pitchmoor
