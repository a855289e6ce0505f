#pragma once

#include <string_view>

#include "services/purchases/store_controller.h"

namespace pitchmoor {

/// The purchase sandbox's record of what was paid for, kept in the data folder. It holds the pending orders and the
/// confirmed ones that are owned for good. A change that cannot be written throws `DataError` and does not happen,
/// unless the file took it before failing, as when its folder cannot be synced: then it holds here as it does there.
class OrderLedger {
public:
    static constexpr std::string_view kFileName = "purchase_ledger.json";

    /// A damaged file is set aside with a warning; one that cannot be read at all throws.
    static OrderLedger Load();

    const PlatformOrders& Orders() const { return _orders; }
    bool IsPending(std::string_view productId) const;
    bool IsOwned(std::string_view productId) const;

    PlatformOrder Place(const ProductDefinition& product);
    void Confirm(std::string_view transactionId);

    template <class Archive>
    void Fields(Archive& field) {
        field("ordersPlaced", _ordersPlaced);
        field("pending", _orders.pending);
        field("confirmed", _orders.confirmed);
    }

private:
    void Commit(OrderLedger changed);

    int _ordersPlaced = 0;
    PlatformOrders _orders;
};

}  // namespace pitchmoor
