/*
 * Describes a reward as a kind and an amount, with names for both so that generic code can handle
 * them as data.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace pitchmoor {

enum class BenefitType { Pro, Gems, SeasonPass, TemporaryPro };

constexpr auto EnumNames(BenefitType) {
    using enum BenefitType;
    // A new kind needs its entry here as well.
    return std::to_array<EnumName<BenefitType>>(
        {{Pro, "Pro"}, {Gems, "Gems"}, {SeasonPass, "SeasonPass"}, {TemporaryPro, "TemporaryPro"}});
}

/// An authored reward.
struct StoreItemBenefits {
    BenefitType _benefitType = BenefitType::Pro;
    int _amount = 0;

    BenefitType GetBenefitType() const { return _benefitType; }
    int GetAmount() const { return _amount; }

    // Hands over references, so an archive can fill the fields as well as read them.
    template <class Archive>
    void Fields(Archive& field) {
        field("_benefitType", _benefitType);
        field("_amount", _amount);
    }
};

}  // namespace pitchmoor
