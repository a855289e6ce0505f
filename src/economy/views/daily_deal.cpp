#include "economy/views/daily_deal.h"

#include "economy/store/iap_manager.h"
#include "economy/store/store_texts.h"
#include "economy/views/limited_time_offers.h"
#include "engine/core/clock.h"
#include "engine/io/preferences.h"
#include "engine/text/dates.h"

namespace pitchmoor {
namespace {

std::chrono::local_days DayOf(LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

}  // namespace

DailyDeal::DailyDeal(Node& node, std::string dailyBoostId, Button& buyButton, Text& timerText)
    : Component(node),
      _dailyBoostId(std::move(dailyBoostId)),
      _buyButton(buyButton),
      _priceText(*buyButton.GetNode().GetInChildren<Text>(Inactive::Include)),
      _timerText(timerText),
      _checkmarkObject(Icon("check", Theme::kAccent).Hidden().Into(buyButton.GetNode())) {}

void DailyDeal::OnEnable() {
    ListenWhileEnabled(IAPManager::OnServiceReady, this, &DailyDeal::TakeService);
    if (IAPManager::Service) TakeService(*IAPManager::Service);
}

void DailyDeal::TakeService(IStoreService& service) {
    _purchaseSucceeded = service.PurchaseSucceeded.Subscribe([this](const StorePurchaseResult& result) {
        if (result.ItemId != _dailyBoostId) return;
        Preferences::SetString(LAST_DAILY_PURCHASE_KEY, FormatDateTime(DayOf(Clock::LocalNow())));
        Preferences::Save();
        ReadPurchaseDay();
    });
}

void DailyDeal::ReadPurchaseDay() {
    const std::optional<LocalTime> stored = ParseDateTime(Preferences::GetString(LAST_DAILY_PURCHASE_KEY));
    _purchaseDay = stored ? std::optional(DayOf(*stored)) : std::nullopt;
}

void DailyDeal::LateUpdate() {
    const LocalTime now = Clock::LocalNow();
    const auto untilMidnight = DayOf(now) + std::chrono::days(1) - now;
    _timerText.SetText(
        StoreLocalization::TranslateTerm("store/daily_deal_refresh", {.Hours = FormatClockTime(untilMidnight)}));

    const bool purchased = _purchaseDay == DayOf(now);
    _buyButton.SetInteractable(!purchased);
    _priceText.SetShown(!purchased);
    _checkmarkObject.SetActive(purchased);
}

}  // namespace pitchmoor
