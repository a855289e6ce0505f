/*
 * Loads the item list from JSON, keeps it as authored and derives two indexes from it: the
 * non-empty items in order, and a map from id to item. Both indexes point into the authored list,
 * so a method that replaces the list must rebuild them at once. Lookups read the indexes alone,
 * and loading does not run the validation.
 */
#include "economy/store/store_catalog.h"

#include "economy/store/store_catalog_validator.h"
#include "engine/io/json_fields.h"

namespace pitchmoor {
namespace {

struct CatalogDocument {
    StoreCatalog::Entries items;

    template <class Archive>
    void Fields(Archive& field) {
        field("items", items);
    }
};

}  // namespace

StoreCatalog::StoreCatalog(std::string name, std::string_view json) : _name(std::move(name)) {
    CatalogDocument document;
    ReadJson(ParseJson(json, _name), document, _name);
    _entries = std::move(document.items);
    Index();
}

const StoreItemDefinition* StoreCatalog::TryGetItem(std::string_view id) const {
    const auto found = _lookup.find(id);
    return found == _lookup.end() ? nullptr : found->second;
}

StoreItems StoreCatalog::GetItemsWithSku(std::optional<std::string_view> sku) const {
    StoreItems matches;
    for (const StoreItemDefinition* item : _items) {
        const StoreBindingSection* binding = item->StoreBinding();
        // A free gift has no binding, so it matches only an absent SKU, which in turn never equals
        // a bound one, not even a blank one.
        if (binding ? sku == binding->PlaySku : !sku) matches.push_back(item);
    }
    return matches;
}

void StoreCatalog::ValidateCatalog() const {
    StoreCatalogValidator::Report("Store catalog", _name, StoreCatalogValidator::GetErrors(this));
}

void StoreCatalog::ReplaceItems(Entries entries) {
    // Empty entries go before the list is stored, so a replaced list, unlike a loaded one, never
    // reports a missing definition.
    std::erase(entries, std::nullopt);
    _entries = std::move(entries);
    Index();
}

void StoreCatalog::Index() {
    _items.clear();
    _lookup.clear();
    for (const auto& entry : _entries) {
        if (!entry) continue;
        _items.push_back(&*entry);
        // The keys are views of the ids inside `_entries`. Of two items with the same id the first
        // keeps the key, and the later one is reachable through `_items` alone.
        if (!IsBlank(entry->Id())) _lookup.emplace(entry->Id(), &*entry);
    }
}

}  // namespace pitchmoor
