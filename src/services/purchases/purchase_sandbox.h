#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/purchases/order_ledger.h"
#include "services/purchases/store_controller.h"
#include "services/stand_in.h"

namespace pitchmoor {

/// What the purchase sandbox sells, and at which prices: as a shop prices them in each country, not converted.
struct SandboxPriceList {
    struct Price {
        std::string currencyCode;
        int cents = 0;
    };

    struct Entry {
        std::string id;
        std::string titleTerm;
        /// By ISO currency code, in hundredths.
        std::map<std::string, int, std::less<>> cents;

        /// In that currency, or else in dollars; none without either.
        std::optional<Price> PriceIn(std::string_view currencyCode) const;

        template <class Archive>
        void Fields(Archive& field) {
            field("id", id);
            field("titleTerm", titleTerm);
            field("cents", cents);
        }
    };

    std::vector<Entry> products;

    const Entry* Find(std::string_view id) const;

    template <class Archive>
    void Fields(Archive& field) {
        field("products", products);
    }
};

/// Stands in for the platform's purchase service without moving real money. It asks on the `IPurchaseSheet`, writes
/// each paid order to its ledger before delivering it, and answers every request on a later frame.
class PurchaseSandbox : public StandIn, public IStoreController {
public:
    using StandIn::StandIn;

    Routine Connect() override;
    bool IsConnected() const override { return _ledger.has_value(); }

    void FetchProducts(std::vector<ProductDefinition> definitions) override;
    const PlatformProduct* FindProduct(std::string_view id) const override;

    void Purchase(const std::string& productId) override;
    void FetchPurchases() override;
    void ConfirmPurchase(const PlatformOrder& order) override;
    void RestoreTransactions(RestoreCallback done) override;

protected:
    void OnCreate() override;

private:
    void ListProducts(const std::vector<ProductDefinition>& definitions);
    void ListPurchases();
    Routine Checkout(std::string productId);
    std::optional<OrderFailure> FindObstacle(std::string_view productId) const;
    void Charge(const ProductDefinition& product);
    void Refuse(const std::string& productId, OrderFailure reason, const std::string& details = {});

    SandboxPriceList _priceList;
    /// Loaded by connecting.
    std::optional<OrderLedger> _ledger;
    /// What was last asked for.
    std::vector<ProductDefinition> _listed;
    std::vector<PlatformProduct> _products;
    bool _sheetOpen = false;
};

}  // namespace pitchmoor
