#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/math/decimal.h"

namespace pitchmoor {

enum class StoreItemState { Available = 0, Owned = 1, Purchasing = 2, Unavailable = 3 };

/// An item as it is to be shown at this moment. A text with nothing to show is empty.
struct StoreItemView {
    std::string Id;
    StoreItemState State = StoreItemState::Unavailable;
    std::string Title;
    std::string Subtitle;
    std::string Badge;
    std::string Description;
    /// The platform's price, or a free gift's label.
    std::string Price;
    /// The comparison price in `<s>` markup, perhaps under a line of its own.
    std::string Strike;
    /// The chip's text.
    std::string Savings;
    /// One line for each reward.
    std::string RewardsSummary;
    std::string Icon;
    /// Until the item next changes.
    std::optional<std::chrono::seconds> RemainingTime;
    std::string TimerPrefix;
    std::string CardTemplateId;
    bool Wide = false;
    Decimal PriceAmount;
    /// None without a product.
    std::optional<std::string> CurrencyCode;
};

struct StoreTabView {
    std::string Id;
    std::string Title;
    int Order = 0;
};

/// What the store offers for a trigger. The item is always available.
struct StorePopupView {
    std::string Placement;
    StoreItemView Item;
};

}  // namespace pitchmoor
