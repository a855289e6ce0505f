/*
 * Turns the layout in use and the catalog into the tabs, items and popups that the store shows.
 * Each call builds its views anew from the layout, the timers, the entitlements and the last
 * reported products, so callers ask again after a change event. Items reach the caller through
 * `BuildView`, which first decides whether an item may be seen and then which state it is in. The
 * getters are const for this object, yet looking at an item can write its offer times.
 */
#include <algorithm>
#include <tuple>

#include "economy/store/entitlement_service.h"
#include "economy/store/store_item_texts.h"
#include "economy/store/store_layout_provider.h"
#include "economy/store/store_manager.h"
#include "economy/store/store_texts.h"
#include "economy/store/store_timers.h"

namespace pitchmoor {
namespace {

// Sorts a copy, since the provider's layout is shared and const. The id breaks ties: b with order
// 2, c with order 1 and a with order 2 come out as c, a, b.
template <class Entry>
std::vector<Entry> InDisplayOrder(std::vector<Entry> entries) {
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return std::tie(entry.order, entry.id); });
    return entries;
}

// The start is inclusive and the end exclusive: 100 to 200 is active at 100 and no longer at 200.
// Zero or less leaves that side open.
bool IsActive(const StorePopupRule& rule) {
    const std::int64_t now = Clock::UnixNow();
    return !rule.disabled && (rule.startUnix <= 0 || now >= rule.startUnix) &&
           (rule.endUnix <= 0 || now < rule.endUnix);
}

}  // namespace

std::vector<StoreTabView> StoreManager::GetTabs() const {
    std::vector<StoreTabView> views;
    for (const StoreLayoutTab& tab : InDisplayOrder(_layoutProvider.Current().Tabs)) {
        // The merged layout drops the items of a disabled tab but keeps the tab itself, so it is
        // filtered here.
        if (!tab.disabled) views.push_back({tab.id, StoreLocalization::TranslateTerm(tab.titleTermKey), tab.order});
    }
    return views;
}

std::vector<StoreItemView> StoreManager::GetItems(std::string_view tabId) const {
    std::vector<StoreItemView> views;
    for (const StoreLayoutItem& layoutItem : InDisplayOrder(_layoutProvider.Current().Items)) {
        if (layoutItem.tabId != tabId) continue;
        if (auto view = BuildView(layoutItem)) views.push_back(std::move(*view));
    }
    return views;
}

std::optional<StoreItemView> StoreManager::GetItem(std::string_view itemId) const {
    // Works from the id alone and does not consult the layout in use, so a tab, badge or
    // multiplier set there has no effect on this view.
    return BuildView({.id = std::string(itemId)});
}

std::optional<StorePopupView> StoreManager::TryGetPopup(std::string_view trigger, int count) const {
    const std::vector<StorePopupRule>& rules = _layoutProvider.Current().Popups;
    const auto rule = std::ranges::find_if(rules, [&](const StorePopupRule& candidate) {
        // A rule count of 0 fits every count, while 3 fits only a call with 3.
        return candidate.trigger == trigger && (candidate.count == 0 || candidate.count == count) &&
               IsActive(candidate);
    });
    // The first matching rule decides. If its item is not in the layout or cannot be bought now,
    // no popup appears and later rules are not tried.
    const StoreLayoutItem* layoutItem = rule == rules.end() ? nullptr : GetLayoutItem(*rule->itemId);
    auto view = layoutItem ? BuildView(*layoutItem) : std::nullopt;
    if (!view || view->State != StoreItemState::Available) return std::nullopt;
    return StorePopupView{rule->placement, std::move(*view)};
}

void StoreManager::NotifyStoreVisited() {
    const std::int64_t now = Clock::UnixNow();
    for (const StoreItemDefinition* item : _catalog.Items()) {
        if (!item->HasLimitedVisibility()) continue;
        // Times lying ahead are put right before the window is started, in the same order as in
        // `BuildView`.
        StoreTimers::RewindTimesAhead(*item);
        if (StoreTimers::StartOfferWindow(*item, now)) ItemChanged.Raise(item->Id());
    }
}

void StoreManager::NotifyOfferShown(const std::string& itemId, const std::string& placement) {
    // Reports each pair of placement and item once in the lifetime of this object: the second
    // insert of `popup:gems` returns false.
    if (_shownPlacements.insert(placement + ':' + itemId).second) _analytics->OfferShown(itemId, placement);
}

bool StoreManager::OwnsDefinitionOrEquivalent(const StoreItemDefinition* item) const {
    if (!item) return false;
    // Ownership is matched by SKU, so an item also counts as owned when another one with the same
    // SKU was bought. A non-consumable must have a store binding here.
    if (item->IsNonConsumable() && _ownedSkus.contains(item->StoreBinding()->PlaySku)) return true;
    return item->IsSoldOnce() && _entitlements.IsOneTimeClaimed(item->Id());
}

std::optional<StoreItemView> StoreManager::BuildView(const StoreLayoutItem& layoutItem) const {
    // The id must hold a value, as it is read before anything else is checked.
    const StoreItemDefinition* item = _catalog.TryGetItem(*layoutItem.id);
    if (layoutItem.disabled || !item) return std::nullopt;
    // The times are written here, where the item is looked at, and only read from here on.
    StoreTimers::RewindTimesAhead(*item);
    if (!ShouldDisplay(*item) || !item->HasPresentation()) return std::nullopt;
    // The first look at a time-limited offer begins its window, so the view that begins it is itself shown.
    StoreTimers::StartOfferWindow(*item, Clock::UnixNow());

    const StorePresentationSection& presentation = *item->Presentation();
    const StoreProductInfo* product = FindProduct(item);
    StoreItemView view{.Id = item->Id(),
                       .State = GetState(*item, product),
                       .Icon = presentation.Icon,
                       .RemainingTime = StoreTimers::GetRemainingTime(*item),
                       .CardTemplateId = presentation.CardTemplateId,
                       .Wide = presentation.Wide};
    Decimal strikeValue;
    // Before prices arrive the view is still built, with no price and no strike value. A paid item
    // is then `Unavailable` unless it is owned or being purchased.
    if (product) {
        view.PriceAmount = product->Price;
        view.CurrencyCode = product->CurrencyCode;
        strikeValue = GetStrikeValue(presentation, layoutItem, *product);
    }
    FillItemTexts(view, *item, product, strikeValue, layoutItem.badgeTermKey);
    return view;
}

bool StoreManager::ShouldDisplay(const StoreItemDefinition& item) const {
    if (!StoreTimers::IsActive(item)) return false;
    const StoreOfferRulesSection* rules = item.OfferRules();
    if (!rules) return true;
    if (rules->OneTime && _entitlements.IsOneTimeClaimed(item.Id())) return false;

    const double days = StoreTimers::GetDaysSinceInstall();
    if (days < rules->MinDaysSinceInstall) return false;
    // Both limits are inclusive, and a maximum of 0 means none. With 3 and 7, an item shows at 3.0
    // and 7.0 days but not at 7.1.
    if (rules->MaxDaysSinceInstall > 0 && days > rules->MaxDaysSinceInstall) return false;

    const auto owned = [this](const std::string& id) { return OwnsDefinitionOrEquivalent(_catalog.TryGetItem(id)); };
    // One owned item from the first list hides this one, while the second list must be owned in
    // full; empty lists restrict nothing. An id the catalog lacks counts as not owned.
    return std::ranges::none_of(rules->HideIfOwnsAny, owned) && std::ranges::all_of(rules->ShowIfOwned, owned);
}

StoreItemState StoreManager::GetState(const StoreItemDefinition& item, const StoreProductInfo* product) const {
    // A running purchase is tested first, so it shows even for an item that already counts as
    // owned.
    if (_purchasingItemIds.contains(item.Id())) return StoreItemState::Purchasing;
    if (OwnsDefinitionOrEquivalent(&item)) return StoreItemState::Owned;
    // A free gift depends on its timer alone and can be claimed offline. Anything else also needs
    // the connection and an available product.
    const bool available = item.IsFreeGift() ? StoreTimers::IsGiftReady(item)
                                             : StoreTimers::IsDailyDealReady(item) && _backend.IsConnected() &&
                                                   product && product->Available;
    return available ? StoreItemState::Available : StoreItemState::Unavailable;
}

Decimal StoreManager::GetStrikeValue(const StorePresentationSection& presentation, const StoreLayoutItem& layoutItem,
                                     const StoreProductInfo& product) const {
    switch (presentation.StrikeMode) {
        case StrikePriceMode::None: break;
        case StrikePriceMode::Multiplier:
            // A positive multiplier in the layout overrides the one in the presentation. A price
            // of 5 with 2 there and 3 here gives 10.
            return product.Price * Decimal::FromDouble(layoutItem.strikeMultiplier > 0 ? layoutItem.strikeMultiplier
                                                                                       : presentation.StrikeMultiplier);
        case StrikePriceMode::FixedValue: return Decimal::FromDouble(presentation.FixedStrikeValue);
        case StrikePriceMode::ReferenceItem:
            // Without a known product for the reference item, the switch ends and the default
            // value is returned.
            if (const auto* reference = FindProduct(_catalog.TryGetItem(presentation.ReferenceItem)))
                return PriceText::Comparable(reference->Price, reference->CurrencyCode, product.CurrencyCode);
    }
    return {};
}

const StoreLayoutItem* StoreManager::GetLayoutItem(std::string_view itemId) const {
    const std::vector<StoreLayoutItem>& items = _layoutProvider.Current().Items;
    const auto found = std::ranges::find_if(items, [itemId](const StoreLayoutItem& item) { return item.id == itemId; });
    // Points into the provider's list, so it must not be kept across a layout refresh, which
    // replaces that list.
    return found == items.end() ? nullptr : &*found;
}

}  // namespace pitchmoor
