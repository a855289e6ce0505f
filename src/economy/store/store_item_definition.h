#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/store/store_item_sections.h"
#include "economy/store/store_presentation.h"

namespace pitchmoor {

/// One authored item of the store. A section that is switched off, or is not for the item's kind, reads as null.
class StoreItemDefinition {
public:
    const std::string& Id() const { return _identity.Id; }
    /// What validation messages call the item: its authored name, or else its id.
    const std::string& Name() const { return _name.empty() ? Id() : _name; }

    // Sections
    const StoreIdentitySection& Identity() const { return _identity; }
    const StoreBindingSection* StoreBinding() const { return IsFreeGift() ? nullptr : &_storeBinding; }
    const StoreRewardsSection* Rewards() const { return HasRewards() && _rewards ? &*_rewards : nullptr; }
    const StorePresentationSection* Presentation() const { return HasPresentation() ? &_presentation : nullptr; }
    const StoreOfferRulesSection* OfferRules() const { return HasOfferRules() ? &_offerRules : nullptr; }
    const StoreFreeGiftSection* FreeGift() const { return IsFreeGift() ? &_freeGift : nullptr; }
    const StoreDailyDealSection* DailyDeal() const { return IsDailyDeal() ? &_dailyDeal : nullptr; }

    bool HasRewards() const { return _hasRewards; }
    bool HasPresentation() const { return _hasPresentation; }
    bool HasOfferRules() const { return _hasOfferRules && IsOfferLike(); }
    bool ShowsOfferRules() const { return HasOfferRules(); }
    bool IsOfferLike() const { return _identity.Kind != StoreItemKind::GemPack; }
    bool IsFreeGift() const { return _identity.Kind == StoreItemKind::FreeGift; }
    bool IsDailyDeal() const { return _identity.Kind == StoreItemKind::DailyDeal; }
    bool IsOneTime() const { return HasOfferRules() && _offerRules.OneTime; }
    bool HasLimitedVisibility() const { return HasOfferRules() && _offerRules.LimitVisibilityTime; }
    bool IsNonConsumable() const;
    /// Granting such an item is recorded as a claim, so that it is known to be owned even without the platform.
    bool IsSoldOnce() const { return IsOneTime() || IsNonConsumable(); }

    /// The rewards section's entries and then a free gift's own reward.
    std::vector<const StoreReward*> GetRewards() const;
    /// The sum of the gem rewards among them.
    int GetGemAmount() const;

    // The timer, which shows the item between two fixed moments
    bool HasTimer() const { return _hasTimer; }
    std::int64_t TimerStartUnix() const { return _timerStart.ToUnixSeconds(); }
    std::int64_t TimerEndUnix() const { return _timerEnd.ToUnixSeconds(); }
    const std::string& TimerPrefix() const { return _timerPrefix; }
    const std::string& TimerPrefixText() const { return _timerPrefixText; }
    bool HasTimerPrefixTerm() const { return _hasTimer && !IsBlank(_timerPrefix); }

    // Validation
    /// The id is made of letters, digits, '-', '.' and '_' alone.
    bool HasStableId() const;
    std::vector<std::string> GetValidationErrors() const;
    /// Logs the result.
    void Validate() const;

    template <class Archive>
    void Fields(Archive& field) {
        field("name", _name);
        field("identity", _identity);
        field("hasRewards", _hasRewards);
        field("hasPresentation", _hasPresentation);
        field("hasOfferRules", _hasOfferRules);
        field("storeBinding", _storeBinding);
        field("rewards", _rewards);
        field("presentation", _presentation);
        field("offerRules", _offerRules);
        field("freeGift", _freeGift);
        field("dailyDeal", _dailyDeal);
        field("hasTimer", _hasTimer);
        field("timerStart", _timerStart);
        field("timerEnd", _timerEnd);
        field("timerPrefix", _timerPrefix);
        field("timerPrefixText", _timerPrefixText);
    }

private:
    std::string _name;
    StoreIdentitySection _identity;
    bool _hasRewards = true;
    bool _hasPresentation = true;
    bool _hasOfferRules = true;
    StoreBindingSection _storeBinding;
    std::optional<StoreRewardsSection> _rewards = StoreRewardsSection{};
    StorePresentationSection _presentation;
    StoreOfferRulesSection _offerRules;
    StoreFreeGiftSection _freeGift;
    StoreDailyDealSection _dailyDeal;
    bool _hasTimer = false;
    SerializableUtcDateTime _timerStart;
    SerializableUtcDateTime _timerEnd;
    std::string _timerPrefix;
    std::string _timerPrefixText;
};

using StoreItems = std::vector<const StoreItemDefinition*>;

}  // namespace pitchmoor
