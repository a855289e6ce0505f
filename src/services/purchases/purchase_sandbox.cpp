/*
 * Plays a store with a price list, a ledger of orders and a sheet that asks the player. `Connect`
 * loads the first two, and a listing then joins the product definitions with their prices;
 * purchases work from the latest listing. `Checkout` leads either to `Charge`, which records the
 * order and raises it as pending, or to `Refuse`. The order stays pending in the ledger until
 * `ConfirmPurchase`. Results reach the game as signals, apart from the callback of
 * `RestoreTransactions`.
 */
#include "services/purchases/purchase_sandbox.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/json_fields.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "services/purchases/purchase_sheet.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kPriceListPath = "store/sandbox_prices.json";
constexpr const char* kNotConnected = "The purchase sandbox is not connected.";
/// What a store asks of a player whose own currency it does not sell in.
constexpr std::string_view kDefaultCurrency = "USD";

// Searches inactive nodes too, so that a sheet hidden until its use is found.
IPurchaseSheet* FindSheet() {
    return Scene::Find<IPurchaseSheet>(Inactive::Include);
}

}  // namespace

// Tries the given currency, then the default. With EUR 199 and USD 229 listed, EUR gives 199 and
// GBP gives 229 in USD. The code returned is the one found, so amount and currency belong
// together.
std::optional<SandboxPriceList::Price> SandboxPriceList::Entry::PriceIn(std::string_view currencyCode) const {
    for (const std::string_view code : {currencyCode, kDefaultCurrency}) {
        if (const auto found = cents.find(code); found != cents.end()) return Price{found->first, found->second};
    }
    return std::nullopt;
}

const SandboxPriceList::Entry* SandboxPriceList::Find(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &Entry::id);
    return found == products.end() ? nullptr : &*found;
}

Routine PurchaseSandbox::Connect() {
    co_await NextFrame();
    _priceList = LoadAsset<SandboxPriceList>(kPriceListPath);
    // A damaged ledger file gives an empty ledger, but one that cannot be read throws out of this
    // routine.
    _ledger = OrderLedger::Load();
}

void PurchaseSandbox::OnCreate() {
    // Prices are written in the game's language, so a new language lists them anew.
    Listen(Localization::OnLanguageChanged, [this] {
        if (!_listed.empty()) FetchProducts(_listed);
    });
}

void PurchaseSandbox::FetchProducts(std::vector<ProductDefinition> definitions) {
    // The definitions are captured by value because the answer runs after this call has returned.
    AnswerLater([this, definitions] { ListProducts(definitions); });
}

void PurchaseSandbox::ListProducts(const std::vector<ProductDefinition>& definitions) {
    // Returns before anything is cleared, so an earlier listing survives the failure.
    if (!IsConnected()) return OnProductsFetchFailed.Raise(kNotConnected);

    _listed = definitions;
    // Pointers from `FindProduct` are invalid from here on.
    _products.clear();
    for (const ProductDefinition& definition : definitions) {
        // A definition without a price gets an entry as well, so `FindProduct` still knows it.
        PlatformProduct& product = _products.emplace_back();
        product.definition = definition;
        const auto* entry = _priceList.Find(definition.id);
        // In the currency of the career's money, which is the device's, as the player's own store would ask.
        if (const auto price = entry ? entry->PriceIn(GetMoneyCurrency()) : std::nullopt) {
            product.availableToPurchase = true;
            product.price = Decimal::FromCents(price->cents);
            product.currencyCode = price->currencyCode;
            // The store writes its comparison prices in the game's language, and the two stand side by side.
            product.priceText =
                FormatCurrency(price->cents, product.currencyCode, Localization::GetCurrentLanguage().locale);
        }
    }
    OnProductsFetched.Raise(_products);
}

const PlatformProduct* PurchaseSandbox::FindProduct(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_products, [id](const auto& product) { return product.definition.id == id; });
    return found == _products.end() ? nullptr : &*found;
}

void PurchaseSandbox::Purchase(const std::string& productId) {
    StartRoutine(Checkout(productId));
}

// Takes the id by value: the routine runs on over several frames, when the caller's string may be
// gone.
Routine PurchaseSandbox::Checkout(std::string productId) {
    if (const auto obstacle = FindObstacle(productId)) {
        co_await NextFrame();
        co_return Refuse(productId, *obstacle);
    }

    // A copy, because a change of language while the sheet is open rebuilds `_products`.
    const PlatformProduct product = *FindProduct(productId);
    // Shared with the sheet's callback, which may outlive this routine. The first answer stands: a
    // false after a true changes nothing.
    const auto bought = std::make_shared<std::optional<bool>>();
    // Makes `FindObstacle` answer `Busy` to further purchases until the player has decided.
    _sheetOpen = true;
    // Sheet and price entry need no null check: `FindObstacle` has just found both the sheet and a
    // priced product, and no frame has passed since.
    FindSheet()->ShowPurchase(Localization::Translate(_priceList.Find(productId)->titleTerm), product.priceText,
                              [bought](bool answer) { *bought = bought->value_or(answer); });
    do {
        co_await NextFrame();
    } while (!bought->has_value());
    // Reset before the outcome is raised, so that a listener can start another purchase straight
    // away.
    _sheetOpen = false;

    bought->value() ? Charge(product.definition) : Refuse(productId, OrderFailure::Cancelled);
}

std::optional<OrderFailure> PurchaseSandbox::FindObstacle(std::string_view productId) const {
    const PlatformProduct* product = FindProduct(productId);
    // Must come before the ledger is used: products are listed only once connected, so a product
    // for sale means that there is a ledger.
    if (!product || !product->availableToPurchase) return OrderFailure::NotForSale;
    if (_sheetOpen) return OrderFailure::Busy;
    if (_ledger->IsOwned(productId)) return OrderFailure::AlreadyOwned;
    if (_ledger->IsPending(productId)) return OrderFailure::AwaitingConfirmation;
    if (!FindSheet()) return OrderFailure::NoCheckout;
    return std::nullopt;
}

void PurchaseSandbox::Charge(const ProductDefinition& product) {
    PlatformOrder order;
    try {
        order = _ledger->Place(product);
    } catch (const DataError& error) {
        return Refuse(product.id, OrderFailure::StorageFailed, error.what());
    }
    // Raised outside the try block, so that an error from a listener is not reported as a failed
    // write.
    OnPurchasePending.Raise(order);
}

void PurchaseSandbox::Refuse(const std::string& productId, OrderFailure reason, const std::string& details) {
    // An id that was not listed still gets its failure signal, with a definition that holds just
    // the id.
    const PlatformProduct* product = FindProduct(productId);
    OnPurchaseFailed.Raise({{product ? product->definition : ProductDefinition{productId}}, reason, details});
}

void PurchaseSandbox::FetchPurchases() {
    AnswerLater([this] { ListPurchases(); });
}

void PurchaseSandbox::ListPurchases() {
    if (!IsConnected()) return OnPurchasesFetchFailed.Raise(kNotConnected);
    // A copy, because listeners confirm orders as they go through them.
    const PlatformOrders orders = _ledger->Orders();
    OnPurchasesFetched.Raise(orders);
}

void PurchaseSandbox::ConfirmPurchase(const PlatformOrder& order) {
    try {
        // Without a ledger nothing happens, and `Confirm` ignores an order that is not pending, so
        // confirming twice does no harm.
        if (_ledger) _ledger->Confirm(order.transactionId);
    } catch (const DataError& error) {
        Log::Warning("Order {} stays pending. {}", order.transactionId, error.what());
    }
}

void PurchaseSandbox::RestoreTransactions(RestoreCallback done) {
    // Only reports whether the store is connected, as it stands when the answer runs; orders are
    // listed by `FetchPurchases`.
    AnswerLater([this, done] { done(IsConnected(), IsConnected() ? "" : kNotConnected); });
}

}  // namespace pitchmoor
