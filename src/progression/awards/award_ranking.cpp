/*
 * Ranks the candidates for a personal prize in two stages. `GetTop10` filters by age, computes
 * votes, sorts, cuts the list and only then alters the goals and assists, so the votes still rest
 * on the figures that came in. `FinalizeRanking` takes that list, turns its votes into percentages
 * and sorts once more. The Golden Boot goes by goals and ends with its percentages at zero.
 */
#include "progression/awards/award_ranking.h"

#include <cmath>
#include <tuple>

#include "engine/math/scalar.h"
#include "progression/awards/award_candidates.h"
#include "progression/awards/award_settings.h"

namespace pitchmoor {
namespace {

constexpr float kOutputForFullVote = 200;
constexpr int kSeparatedPlaces = 5;
constexpr float kSharedVotes = 90;
constexpr float kWinnersVotes = 9.9f;

struct PrizeRules {
    PersonalPrize prize;
    float goalWeight;
    // Zero keeps assists out of the vote and also out of the step that puts them in descending
    // order.
    float assistWeight;
    // Both age limits are inclusive.
    int minAge;
    int maxAge;
};
constexpr PrizeRules kPrizeRules[] = {{PersonalPrize::GoldenBoot, 1, 0, 0, 99},
                                      {PersonalPrize::GoldenBall, 1.5f, 1, 0, 99},
                                      {PersonalPrize::BestYoungPlayer, 1.5f, 1, 0, 23},
                                      {PersonalPrize::BestVeteran, 1.5f, 1, 29, 99}};

/// The goals or the assists of a list.
struct Tally {
    // Pointers to members let one function work on either goals or assists.
    int (RankingPlayer::*get)() const;
    void (RankingPlayer::*set)(int);
    /// Of the step between two places.
    float stepShare;
};
constexpr Tally kGoals{&RankingPlayer::GetGoals, &RankingPlayer::SetGoals, 1};
constexpr Tally kAssists{&RankingPlayer::GetAssists, &RankingPlayer::SetAssists, 0.5f};

// With weights 1.5 and 1, 20 goals and 10 assists make 40, so the curve is read at 0.2. The
// variation of up to 5 percent separates equal outputs, the same way each time.
float GetVote(const RankingPlayer& entry, const PrizeRules& rules, const Curve& voteCurve) {
    const float output = rules.goalWeight * static_cast<float>(entry.GetGoals()) +
                         rules.assistWeight * static_cast<float>(entry.GetAssists());
    const float vote = voteCurve(output / kOutputForFullVote);
    return UsesVoteRanking(rules.prize) ? vote * GetDeterministicVariance(entry.GetPlayer().personID, 0.95f, 1.05f)
                                        : vote;
}

// Tuples compare from the left, so later fields only break ties, and complete ties keep their
// earlier order.
void Order(AwardList& list, PersonalPrize prize) {
    if (UsesVoteRanking(prize)) {
        std::ranges::stable_sort(list, std::greater(), [](const RankingPlayer& entry) {
            return std::tuple(entry.GetVotePercentage(), entry.GetGoals(), entry.GetAssists());
        });
    } else {
        std::ranges::stable_sort(list, std::greater(), [](const RankingPlayer& entry) {
            return std::tuple(entry.GetGoals(), entry.GetAssists(), entry.GetPlayer().rating);
        });
    }
}

int CountSeparated(const AwardList& top) {
    return std::min(static_cast<int>(top.size()), kSeparatedPlaces);
}

/// Raises the top five from below, by steps that double, and then lowers whoever is not behind the place above.
void EnsureDescendingTopStats(AwardList& top, const Tally& tally, int winnersLead) {
    const auto at = [&](int place) { return (top[place].*tally.get)(); };
    for (int place = CountSeparated(top) - 1; place >= 1; --place) {
        // The lead is halved once per place: 16 gives goal steps of 8, 4, 2 and 1 from the top
        // down. Working from below matters, as each raised figure is what the next place up must
        // beat.
        const int goalStep = std::max(1, RoundHalfEven(std::ldexp(winnersLead, -place)));
        const int step = std::max(1, RoundHalfEven(static_cast<float>(goalStep) * tally.stepShare));
        if (at(place - 1) <= at(place)) (top[place - 1].*tally.set)(at(place) + step);
    }
    // This pass covers the whole list and runs downwards, so that a cut carries on to those
    // behind: 12, 12, 12 becomes 12, 11, 10.
    for (int place = 1; place < std::ssize(top); ++place) {
        if (at(place) >= at(place - 1)) (top[place].*tally.set)(at(place - 1) - 1);
    }
}

void ApplyTopRankingStatSeparation(AwardList& top, const PrizeRules& rules, const AwardSettings& settings) {
    const int count = CountSeparated(top);
    for (int place = 0; place < count; ++place) {
        // Falls from 1 to 0 and is cubed, so the bonus favours the top: of a full 12 at weight 1,
        // the first of five gets 12, the second 5 and the last none. Counting at least two places
        // avoids a division by zero for a single entry.
        const float height = 1 - static_cast<float>(place) / static_cast<float>(std::max(count, 2) - 1);
        const auto bonus = [share = height * height * height](float weight, int full) {
            return RoundHalfEven(weight * (share * static_cast<float>(full)));
        };
        RankingPlayer& entry = top[place];
        entry.SetGoals(entry.GetGoals() +
                       bonus(std::max(rules.goalWeight, 1.0f), settings._topFiveGoalSeparationBonus));
        entry.SetAssists(entry.GetAssists() +
                         bonus(std::max(rules.assistWeight, 0.5f), settings._topFiveAssistSeparationBonus));
    }

    const int lead = settings._winnerGoalLeadOverSecond;
    EnsureDescendingTopStats(top, kGoals, lead);
    if (rules.assistWeight > 0) EnsureDescendingTopStats(top, kAssists, lead);
    // Comes last because the steps above may have moved the second place, and they alone do not
    // ensure the full lead.
    if (count >= 2) top[0].SetGoals(std::max(top[0].GetGoals(), top[1].GetGoals() + lead));
}

}  // namespace

AwardList GetTop10(PersonalPrize prize, AwardList candidates, const AwardSettings& settings) {
    const PrizeRules* rules = std::ranges::find(kPrizeRules, prize, &PrizeRules::prize);
    if (rules == std::end(kPrizeRules)) return {};

    std::erase_if(candidates, [rules](const RankingPlayer& entry) {
        return entry.GetPlayer().age < rules->minAge || entry.GetPlayer().age > rules->maxAge;
    });
    for (RankingPlayer& entry : candidates) entry.SetVotePercentage(GetVote(entry, *rules, settings._voteCurve));
    Order(candidates, prize);
    if (candidates.size() > kAwardListLength) candidates.resize(kAwardListLength);
    ApplyTopRankingStatSeparation(candidates, *rules, settings);
    return candidates;
}

AwardList FinalizeRanking(PersonalPrize prize, AwardList top) {
    float total = 0;
    for (const RankingPlayer& entry : top) total += entry.GetVotePercentage();
    for (RankingPlayer& entry : top) {
        if (!UsesVoteRanking(prize)) {
            entry.SetVotePercentage(0);
        } else if (total > 0) {
            // Votes of 3, 2 and 1 become 45, 30 and 15. A total of zero skips the division and
            // leaves the votes unchanged.
            entry.SetVotePercentage(entry.GetVotePercentage() / total * kSharedVotes);
        }
    }
    Order(top, prize);
    // Added after sorting so that it goes to the final winner, bringing the shared 90 to 99.9 in
    // all.
    if (UsesVoteRanking(prize) && !top.empty()) top[0].SetVotePercentage(top[0].GetVotePercentage() + kWinnersVotes);
    return top;
}

}  // namespace pitchmoor
