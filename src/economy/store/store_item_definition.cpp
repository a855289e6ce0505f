/*
 * Derives an item's rewards, gem total and errors from its sections. The kind and the switches
 * decide which sections count, so data left in an unused section adds nothing to the results.
 * Validation gathers all the errors instead of stopping at the first, and looks at this item
 * alone.
 */
#include "economy/store/store_item_definition.h"

#include <algorithm>

#include "economy/store/store_catalog_validator.h"

namespace pitchmoor {

// The binding's product type holds a value even on a free gift, so the kind has to be tested too.
bool StoreItemDefinition::IsNonConsumable() const {
    return !IsFreeGift() && _storeBinding.ProductType == StoreProductType::NonConsumable;
}

// The pointers lead into this item, so they last only as long as it lives and its rewards stay
// unchanged.
std::vector<const StoreReward*> StoreItemDefinition::GetRewards() const {
    std::vector<const StoreReward*> rewards;
    if (Rewards()) {
        for (const StoreReward& reward : _rewards->Items) rewards.push_back(&reward);
    }
    if (IsFreeGift() && _freeGift.Reward) rewards.push_back(&*_freeGift.Reward);
    return rewards;
}

int StoreItemDefinition::GetGemAmount() const {
    int gems = 0;
    for (const StoreReward* reward : GetRewards()) {
        if (reward->AsGems()) gems = SaturatingAdd(gems, reward->TotalAmount());
    }
    return gems;
}

bool StoreItemDefinition::HasStableId() const {
    // Works on whole code points, because a letter outside ASCII takes several bytes in UTF-8.
    const auto allowed = [](char32_t c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_'; };
    return !IsBlank(Id()) && std::ranges::all_of(ToCodePoints(Id()), allowed);
}

std::vector<std::string> StoreItemDefinition::GetValidationErrors() const {
    std::vector<std::string> errors;
    if (IsBlank(Id())) errors.emplace_back("Identity id is required.");
    if (!IsFreeGift() && IsBlank(_storeBinding.PlaySku)) errors.emplace_back("Play SKU is required.");
    if (_hasPresentation) {
        if (IsBlank(_presentation.CardTemplateId)) errors.emplace_back("Card template id is required.");
        if (IsBlank(_presentation.TitleText) && !_presentation.HasTitleTerm()) {
            errors.emplace_back("Presentation title or title term is required.");
        }
    }
    if (IsFreeGift() && !_freeGift.Reward) errors.emplace_back("Free gift reward is required.");
    // An empty rewards section passes; only an absent one is an error.
    if (_hasRewards && !_rewards) errors.emplace_back("Rewards section is required.");
    if (_hasTimer) {
        if (!_timerStart.TryGetDateTime()) errors.emplace_back("Timer start is invalid.");
        if (!_timerEnd.TryGetDateTime()) errors.emplace_back("Timer end is invalid.");
        // An invalid moment counts as 0 here. A valid start in 2026 with an invalid end therefore
        // gives two errors, and two invalid moments give three, since 0 >= 0.
        if (TimerStartUnix() >= TimerEndUnix()) errors.emplace_back("Timer end must be after timer start.");
    }
    return errors;
}

void StoreItemDefinition::Validate() const {
    StoreCatalogValidator::Report("Store item", Name(), GetValidationErrors());
}

}  // namespace pitchmoor
