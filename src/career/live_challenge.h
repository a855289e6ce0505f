/*
 * Describes a daily challenge and the counter reading that goes with it. A LiveChallenge pairs a
 * counter type and an amount with an Effect as the reward, and remembers whether that was claimed;
 * it holds no progress itself. LiveChallengeStat keeps a reading per type, and both pass their
 * members to an archive through Fields.
 */
#pragma once

#include <algorithm>

#include "career/effect.h"
#include "engine/math/scalar.h"

namespace pitchmoor {

/// The counter that a challenge measures. The numbers are saved.
enum class ChallengeType {
    // New types belong at the end, since inserting or reordering would change the meaning of
    // numbers already saved.
    Goals,
    Assists,
    Games,
    RatingIncreased,
    Trophies,
    GoldenBall,
    SeasonsPlayed,
    Training,
    MoneyEarned
};

// The argument's value is ignored; its type alone picks this overload. A new enumerator needs its
// own pair here.
constexpr auto EnumNames(ChallengeType) {
    using enum ChallengeType;
    return std::to_array<EnumName<ChallengeType>>({{Goals, "Goals"},
                                                   {Assists, "Assists"},
                                                   {Games, "Games"},
                                                   {RatingIncreased, "RatingIncreased"},
                                                   {Trophies, "Trophies"},
                                                   {GoldenBall, "GoldenBall"},
                                                   {SeasonsPlayed, "SeasonsPlayed"},
                                                   {Training, "Training"},
                                                   {MoneyEarned, "MoneyEarned"}});
}

/// One of the day's challenges: a counter must rise by an amount, for gems.
class LiveChallenge {
public:
    LiveChallenge() = default;
    LiveChallenge(ChallengeType type, int amount, const Effect& reward)
        : _challengeType(type), _amount(amount), _rewardType(reward) {}

    ChallengeType GetChallengeType() const { return _challengeType; }
    int GetAmount() const { return _amount; }
    // Raises 0 and negative amounts to 1. The constructor stores its amount as given.
    void SetAmount(int amount) { _amount = std::max(1, amount); }
    const Effect& GetEffect() const { return _rewardType; }
    // Drops the fraction, so an effect of 2.9 pays 2.
    int GetRewardAmount() const { return TruncateToInt(_rewardType.GetEffectAmount()); }

    bool GetClaimedStatus() const { return _isClaimed; }
    void ClaimChallenge() { _isClaimed = true; }
    void UnclaimChallenge() { _isClaimed = false; }

    template <class Archive>
    void Fields(Archive& field) {
        // A new member has to be listed here too, or it won't be stored with the challenge.
        field("_challengeType", _challengeType);
        field("_amount", _amount);
        field("_rewardType", _rewardType);
        field("_isClaimed", _isClaimed);
    }

private:
    ChallengeType _challengeType = ChallengeType::Goals;
    int _amount = 0;
    Effect _rewardType;
    bool _isClaimed = false;
};

/// Where a counter stood when the day's challenges appeared.
struct LiveChallengeStat {
    ChallengeType _type = ChallengeType::Goals;
    int _amount = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("_type", _type);
        field("_amount", _amount);
    }
};

}  // namespace pitchmoor
