#pragma once

#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pitchmoor {

class RandomGenerator;

/// Draws round after round in which every club meets an opponent it has not met before.
class RandomPairing {
public:
    struct Pair {
        int homeClubId;
        int awayClubId;
    };

    RandomPairing(std::vector<int> clubIds, RandomGenerator& random) : _clubIds(std::move(clubIds)), _random(random) {}

    /// The next round. None for an odd number of clubs, or when no such round was found; nothing is counted then.
    std::optional<std::vector<Pair>> TryBuildRandomOpponentPairings();

private:
    bool TryPairTeamsRecursive(const std::vector<int>& remaining, std::vector<Pair>& pairs);
    Pair DetermineHomeAway(int clubId, int opponentId);
    /// Lowest rank first; equal ranks in a random order.
    template <class Rank>
    std::vector<int> DrawOrder(std::vector<int> clubIds, Rank rankOf);

    std::vector<int> _clubIds;
    RandomGenerator& _random;
    std::unordered_map<int, std::set<int>> _opponentsMet;
    std::unordered_map<int, int> _homeGames;
    int _deadEndsLeft = 0;
};

}  // namespace pitchmoor
