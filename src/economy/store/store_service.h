#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/store/store_views.h"
#include "engine/core/enum_names.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace pitchmoor {

class StoreItemDefinition;

/// Why a purchase or a claim failed, as the store acts on it.
enum class StoreFailure {
    /// The platform turned the order down, as when the player cancelled it or his payment was declined.
    Refused,
    /// The platform sells the product again only once its earlier order is confirmed, which the store does not do while
    /// it cannot note the order.
    AwaitingConfirmation,
    /// The platform could not keep the order on the device, so nothing was charged.
    OrderNotStored,
    /// The platform cannot be reached, or does not list the product.
    Unavailable,
    /// The platform delivered an order without a transaction or products.
    InvalidPendingOrder,
    /// An order holds a product that no item of the catalog sells.
    UnknownProduct,
    RewardGrantFailed,
    ClaimPersistenceFailed,
    GrantPersistenceFailed,
    /// The backend gave no reason.
    Unnamed,
};

/// What analytics and logs write for each. A reason that the platform gave is written by the platform's name instead.
constexpr auto EnumNames(StoreFailure) {
    using enum StoreFailure;
    return std::to_array<EnumName<StoreFailure>>({{Refused, "Refused"},
                                                  {AwaitingConfirmation, "AwaitingConfirmation"},
                                                  {OrderNotStored, "OrderNotStored"},
                                                  {Unavailable, "Unavailable"},
                                                  {InvalidPendingOrder, "InvalidPendingOrder"},
                                                  {UnknownProduct, "UnknownProduct"},
                                                  {RewardGrantFailed, "RewardGrantFailed"},
                                                  {ClaimPersistenceFailed, "ClaimPersistenceFailed"},
                                                  {GrantPersistenceFailed, "GrantPersistenceFailed"},
                                                  {Unnamed, "PurchaseFailed"}});
}

/// How the purchase or claim of one item ended.
struct StorePurchaseResult {
    /// Empty when no item could be named.
    std::string ItemId;
    /// None for a failure before any order existed.
    std::optional<std::string> TransactionId;
    std::string Placement;
    /// None on success. What to make of a failure is told by it alone.
    std::optional<StoreFailure> Failure;
    /// The name of the failure as analytics write it: that of `Failure`, or the platform's for a reason that it gave.
    std::optional<std::string> Reason;
    /// Only on success, and only when the product is known.
    Decimal PriceAmount;
    std::optional<std::string> CurrencyCode;
};

/// How a restore of earlier purchases ended.
struct StoreRestoreResult {
    /// False when the store could not be reached.
    bool Success = false;
    /// The purchases that it brought back: the items of the pending orders that it granted, and the non-consumables
    /// that are owned.
    int Restored = 0;
    std::string Error;
    /// The items of the pending orders that it found but could not grant, as when the device could not note them. They
    /// stay due and come with a later fetch of the orders.
    int Owed = 0;
};

/// The store, as screens, cards and pop-ups see it. Views are built afresh at every call, and events may be raised
/// inside `TryBuy`.
class IStoreService {
public:
    /// An empty id stands for any item.
    Signal<const std::string& /*itemId*/> ItemChanged;
    Signal<> PricesUpdated;
    Signal<> LayoutChanged;
    Signal<const StorePurchaseResult&> PurchaseSucceeded;
    Signal<const StorePurchaseResult&> PurchaseFailed;
    /// After each restore, whether asked for or made by the store at its start.
    Signal<const StoreRestoreResult&> RestoreCompleted;

    virtual ~IStoreService() = default;

    /// Ends once the products have been asked for; the prices come later.
    virtual Routine InitializeAsync() = 0;

    virtual std::vector<StoreTabView> GetTabs() const = 0;
    virtual std::vector<StoreItemView> GetItems(std::string_view tabId) const = 0;
    /// Pays no heed to the item's place in the layout.
    virtual std::optional<StoreItemView> GetItem(std::string_view itemId) const = 0;
    /// Starts a purchase or claims a free gift. It shows no advert: that is for the caller to do first.
    virtual bool TryBuy(std::string_view itemId, std::string placement) = 0;
    virtual std::optional<StorePopupView> TryGetPopup(std::string_view trigger, int count) const = 0;
    /// Starts the windows of the time-limited offers.
    virtual void NotifyStoreVisited() = 0;
    /// Reports an impression, once a run for each placement and item.
    virtual void NotifyOfferShown(const std::string& itemId, const std::string& placement) = 0;
    virtual void RestorePurchases() = 0;
    /// Whether the platform's store could not be reached once initialization tried, and still cannot be. Nothing can be
    /// bought then, and no price is known.
    virtual bool IsUnreachable() const = 0;

    /// Whether the item is a claimed one-time offer, or a non-consumable that was bought.
    virtual bool OwnsDefinitionOrEquivalent(const StoreItemDefinition* item) const = 0;
};

}  // namespace pitchmoor
