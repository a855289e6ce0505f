/*
 * Remembers the local day of the last purchase and shows either the price or a checkmark, with a
 * timer to the next renewal. The day is read from the preferences on creation and again after each
 * purchase of this item that the store service reports. LateUpdate compares it with today in every
 * frame, so the turn of the day needs no event of its own.
 */
#include "economy/views/daily_deal.h"

#include "economy/store/iap_manager.h"
#include "economy/store/store_catalog.h"
#include "economy/store/store_texts.h"
#include "economy/store/store_timers.h"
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

// The service may be ready before or after this component is enabled: the direct call covers the
// first case, the listener the second. OnDisable drops the purchase subscription, so it has to be
// taken anew here.
void DailyDeal::OnEnable() {
    ListenWhileEnabled(IAPManager::OnServiceReady, this, &DailyDeal::TakeService);
    if (IAPManager::Service) TakeService(*IAPManager::Service);
}

void DailyDeal::TakeService(IStoreService& service) {
    _purchaseSucceeded = service.PurchaseSucceeded.Subscribe([this](const StorePurchaseResult& result) {
        if (result.ItemId != _dailyBoostId) return;
        // Only the day is kept, without the time of purchase. Reading it back through
        // ReadPurchaseDay keeps the field in step with the preferences.
        Preferences::SetString(LAST_DAILY_PURCHASE_KEY, FormatDateTime(DayOf(Clock::LocalNow())));
        Preferences::Save();
        ReadPurchaseDay();
    });
}

// Empty when the catalog or the item is missing as well as when the deal is ready; LateUpdate then
// counts to midnight.
std::optional<std::chrono::seconds> DailyDeal::GetCooldownLeft() const {
    const StoreCatalog* catalog = IAPManager::Instance ? IAPManager::Instance->GetCatalog() : nullptr;
    const StoreItemDefinition* item = catalog ? catalog->TryGetItem(_dailyBoostId) : nullptr;
    if (!item || StoreTimers::IsDailyDealReady(*item)) return std::nullopt;
    return StoreTimers::GetRemainingTime(*item);
}

void DailyDeal::ReadPurchaseDay() {
    const std::optional<LocalTime> stored = ParseDateTime(Preferences::GetString(LAST_DAILY_PURCHASE_KEY));
    _purchaseDay = stored ? std::optional(DayOf(*stored)) : std::nullopt;
}

void DailyDeal::LateUpdate() {
    const LocalTime now = Clock::LocalNow();
    // An empty purchase day equals no day, so a missing or unreadable date counts as not
    // purchased.
    const bool purchased = _purchaseDay == DayOf(now);
    // Bought at 22:00 with 20 hours of cooldown left, the timer shows 20 hours and not the 2 until
    // midnight. After midnight, purchased is false and the cooldown alone is shown.
    std::chrono::seconds renewsIn = DayOf(now) + std::chrono::days(1) - now;
    // The store holds the deal back for a while after each purchase, which may outlast the day.
    if (const std::optional<std::chrono::seconds> cooldown = GetCooldownLeft())
        renewsIn = purchased ? std::max(renewsIn, *cooldown) : *cooldown;
    _timerText.SetText(
        StoreLocalization::TranslateTerm("store/daily_deal_refresh", {.Hours = FormatClockTime(renewsIn)}));

    // Once the day has turned, the card's own refresh decides whether the deal can be bought.
    if (purchased) _buyButton.SetInteractable(false);
    _priceText.SetShown(!purchased);
    _checkmarkObject.SetActive(purchased);
}

}  // namespace pitchmoor
