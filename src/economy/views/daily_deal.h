#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "economy/store/store_service.h"
#include "shell/kit.h"

namespace pitchmoor {

/// Lets a card's item be bought once each local day, and counts down to when it can be bought again.
class DailyDeal : public Component {
public:
    static constexpr std::string_view LAST_DAILY_PURCHASE_KEY = "DAILY_BOOST_PURCHASE_DATE";

    /// A checkmark is added to the button, to take the place of its price.
    DailyDeal(Node& node, std::string dailyBoostId, Button& buyButton, Text& timerText);

private:
    void OnCreate() override { ReadPurchaseDay(); }
    void OnEnable() override;
    void OnDisable() override { _purchaseSucceeded.Reset(); }
    /// Late, so as to have the last word after the card's own refresh.
    void LateUpdate() override;

    void TakeService(IStoreService& service);
    void ReadPurchaseDay();
    /// While the store holds the deal back after a purchase.
    std::optional<std::chrono::seconds> GetCooldownLeft() const;

    std::string _dailyBoostId;
    Button& _buyButton;
    Text& _priceText;
    Text& _timerText;
    Node& _checkmarkObject;
    std::optional<std::chrono::local_days> _purchaseDay;
    Subscription _purchaseSucceeded;
};

}  // namespace pitchmoor
