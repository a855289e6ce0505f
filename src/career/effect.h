/*
 * Describes a gain or cost as a category, an amount and, for a `Stat` effect, the stat it changes.
 * The category decides how the amount is to be read, so the two belong together.
 */
#pragma once

#include "engine/core/enum_names.h"
#include "world/people/player_stat_type.h"

namespace pitchmoor {

/// The numbers are stored.
enum class EffectCategory {
    Salary = 0,
    Gems = 1,
    ManagerRelations = 2,
    Stat = 3,
    WeeklyTraining = 4,
    TeammateRelations = 5,
    ContractOffer = 6,
    Injury = 7,
    RandomStat = 8,
    RandomContractOffer = 9,
    WatchAd = 10,
    RateGame = 11,
    Captaincy = 12,
    // 13, 15, 16 and 18 have no entry, so a position in this list is not the number of the
    // category.
    SpecialOfferGems = 14,
    GoToStore = 17,
    Energy = 19,
};

// The unnamed argument only selects the overload by its type. A new category needs a row here as
// well as its number above.
constexpr auto EnumNames(EffectCategory) {
    return std::to_array<EnumName<EffectCategory>>({
        {EffectCategory::Salary, "Salary"},
        {EffectCategory::Gems, "Gems"},
        {EffectCategory::ManagerRelations, "ManagerRelations"},
        {EffectCategory::Stat, "Stat"},
        {EffectCategory::WeeklyTraining, "WeeklyTraining"},
        {EffectCategory::TeammateRelations, "TeammateRelations"},
        {EffectCategory::ContractOffer, "ContractOffer"},
        {EffectCategory::Injury, "Injury"},
        {EffectCategory::RandomStat, "RandomStat"},
        {EffectCategory::RandomContractOffer, "RandomContractOffer"},
        {EffectCategory::WatchAd, "WatchAd"},
        {EffectCategory::RateGame, "RateGame"},
        {EffectCategory::Captaincy, "Captaincy"},
        {EffectCategory::SpecialOfferGems, "SpecialOfferGems"},
        {EffectCategory::GoToStore, "GoToStore"},
        {EffectCategory::Energy, "Energy"},
    });
}

/// One gain or cost of an event card, a training option or a reward.
class Effect {
public:
    Effect() = default;
    // `stat` may be left out for the other categories; the effect then carries PassingPower
    // without meaning it.
    Effect(EffectCategory category, float amount, PlayerStatType stat = PlayerStatType::PassingPower)
        : _effectCategory(category), _effectAmount(amount), _playerStatToBoost(stat) {}

    EffectCategory GetEffectCategory() const { return _effectCategory; }
    /// Negative for a cost or a loss. For a contract offer it is the club's id.
    float GetEffectAmount() const { return _effectAmount; }
    void SetEffectAmount(float amount) { _effectAmount = amount; }
    /// Only a `Stat` effect has one.
    PlayerStatType GetEffectStat() const { return _playerStatToBoost; }

    // The archive gets references, so the same list can serve to read and to write. The texts are
    // the keys of the data; a changed one no longer matches what was stored under the old.
    template <class Archive>
    void Fields(Archive& field) {
        field("_effectCategory", _effectCategory);
        field("_effectAmount", _effectAmount);
        field("_playerStatToBoost", _playerStatToBoost);
    }

private:
    EffectCategory _effectCategory = EffectCategory::Salary;
    // A float holds whole numbers exactly up to 16,777,216, and a club's id has to stay within
    // that.
    float _effectAmount = 0;
    PlayerStatType _playerStatToBoost = PlayerStatType::PassingPower;
};

}  // namespace pitchmoor
