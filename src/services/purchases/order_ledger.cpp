#include "services/purchases/order_ledger.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_fields.h"

namespace pitchmoor {
namespace {

bool HoldsProduct(const std::vector<PlatformOrder>& orders, std::string_view productId) {
    return std::ranges::any_of(orders, [productId](const PlatformOrder& order) {
        return std::ranges::count(order.cart, productId, &ProductDefinition::id) > 0;
    });
}

}  // namespace

OrderLedger OrderLedger::Load() {
    Files::RemoveLeftovers(kFileName);
    const auto text = Files::Read(kFileName);
    if (!text) return {};
    try {
        OrderLedger ledger;
        ReadJson(ParseJson(*text, kFileName), ledger, kFileName);
        return ledger;
    } catch (const DataError& error) {
        Log::Warning("The order ledger is damaged and is kept as '{}'. {}", Files::SetAside(kFileName), error.what());
        return {};
    }
}

bool OrderLedger::IsPending(std::string_view productId) const {
    return HoldsProduct(_orders.pending, productId);
}

bool OrderLedger::IsOwned(std::string_view productId) const {
    return HoldsProduct(_orders.confirmed, productId);
}

PlatformOrder OrderLedger::Place(const ProductDefinition& product) {
    OrderLedger changed = *this;
    changed._ordersPlaced = SaturatingAdd(_ordersPlaced, 1);
    // The time keeps the id new even after a ledger was lost: the game does not pay for an id that it has seen.
    changed._orders.pending.push_back(
        {fmt::format("sandbox-{}-{}", Clock::UnixNow(), changed._ordersPlaced), {product}});
    Commit(std::move(changed));
    return _orders.pending.back();
}

void OrderLedger::Confirm(std::string_view transactionId) {
    OrderLedger changed = *this;
    auto& [pending, confirmed] = changed._orders;
    const auto order = std::ranges::find(pending, transactionId, &PlatformOrder::transactionId);
    if (order == pending.end()) return;
    if (std::ranges::count(order->cart, StoreProductType::NonConsumable, &ProductDefinition::type) > 0) {
        confirmed.push_back(*order);
    }
    pending.erase(order);
    Commit(std::move(changed));
}

void OrderLedger::Commit(OrderLedger changed) {
    try {
        Files::Replace(kFileName, ToText(WriteJson(changed), /*indent=*/2) + '\n');
    } catch (const UnsyncedError&) {
        // The file holds the change though the write failed: so must the ledger here, or the next change would take its
        // place.
        *this = std::move(changed);
        throw;
    }
    *this = std::move(changed);
}

}  // namespace pitchmoor
