/*
 * Builds one random round at a time by backtracking, while it avoids repeated opponents and evens
 * out home games. Each attempt shuffles the clubs and pairs them recursively, and only a complete
 * round is entered in the opponents and home games that later rounds depend on.
 */
#include "competitions/generation/random_pairing.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/random.h"

namespace pitchmoor {
namespace {

constexpr int kAttempts = 256;
/// An attempt that has backed out this often is given up: a fresh order does better than a search to the end.
constexpr int kDeadEndsPerAttempt = 200;

}  // namespace

template <class Rank>
std::vector<int> RandomPairing::DrawOrder(std::vector<int> clubIds, Rank rankOf) {
    struct Entry {
        std::pair<int, int> key;
        int clubId;
    };
    std::vector<Entry> entries;
    entries.reserve(clubIds.size());
    for (const int clubId : clubIds) {
        // Each club gets its lot once, before sorting, so the comparisons stay consistent.
        const int lot = _random.Range(0, std::numeric_limits<int>::max());
        entries.push_back({{rankOf(clubId), lot}, clubId});
    }
    std::ranges::stable_sort(entries, {}, &Entry::key);
    std::ranges::transform(entries, clubIds.begin(), &Entry::clubId);
    return clubIds;
}

std::optional<std::vector<RandomPairing::Pair>> RandomPairing::TryBuildRandomOpponentPairings() {
    if (_clubIds.size() % 2 != 0) return std::nullopt;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        _deadEndsLeft = kDeadEndsPerAttempt;
        std::vector<Pair> pairs;
        if (!TryPairTeamsRecursive(DrawOrder(_clubIds, [](int) { return 0; }), pairs)) continue;
        // Nothing was recorded during the search, so a failed attempt leaves no trace in the next
        // one.
        for (const auto& [home, away] : pairs) {
            _opponentsMet[home].insert(away);
            _opponentsMet[away].insert(home);
            ++_homeGames[home];
        }
        return pairs;
    }
    return std::nullopt;
}

// Pairs the first remaining club, then recurses on the rest; on failure `pairs` is as it was on
// entry. Opponents with a similar number of home games are tried first: for a club with 3, others
// with 1, 3 and 4 come in the order 3, 4, 1.
bool RandomPairing::TryPairTeamsRecursive(const std::vector<int>& remaining, std::vector<Pair>& pairs) {
    if (remaining.empty()) return true;
    const int club = remaining.front();
    const std::set<int>& met = _opponentsMet[club];
    std::vector<int> candidates = remaining;
    std::erase_if(candidates, [&](int other) { return other == club || met.contains(other); });
    const auto homeGameGap = [this, homeGames = _homeGames[club]](int other) {
        return std::abs(_homeGames[other] - homeGames);
    };

    for (const int opponent : DrawOrder(std::move(candidates), homeGameGap)) {
        pairs.push_back(DetermineHomeAway(club, opponent));
        std::vector<int> others = remaining;
        std::erase_if(others, [&](int other) { return other == club || other == opponent; });
        if (TryPairTeamsRecursive(others, pairs)) return true;
        pairs.pop_back();
        // The budget is shared by all depths, so once it is spent every outer level also stops at
        // its next failure.
        if (--_deadEndsLeft <= 0) break;
    }
    return false;
}

RandomPairing::Pair RandomPairing::DetermineHomeAway(int clubId, int opponentId) {
    // The club with fewer home games plays at home; a coin toss settles a tie.
    const int lead = _homeGames[clubId] - _homeGames[opponentId];
    const bool atHome = lead == 0 ? _random.Value() < 0.5f : lead < 0;
    return atHome ? Pair{clubId, opponentId} : Pair{opponentId, clubId};
}

}  // namespace pitchmoor
