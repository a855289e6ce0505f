#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/store/store_item_definition.h"

namespace pitchmoor {

/// Every item that the store knows, and the one source of item ids and SKUs.
class StoreCatalog {
public:
    /// An entry of the authored list may be empty.
    using Entries = std::vector<std::optional<StoreItemDefinition>>;

    /// Reads `{"items": [...]}`. Throws `DataError`.
    StoreCatalog(std::string name, std::string_view json);
    StoreCatalog(const StoreCatalog&) = delete;
    StoreCatalog& operator=(const StoreCatalog&) = delete;

    const Entries& AuthoredEntries() const { return _entries; }
    /// In authored order, without the empty entries.
    const StoreItems& Items() const { return _items; }

    /// The first item with the id, or null.
    const StoreItemDefinition* TryGetItem(std::string_view id) const;
    const StoreItemDefinition* GetItemOrDefault(std::string_view id) const { return TryGetItem(id); }
    /// No SKU gives the free gifts.
    StoreItems GetItemsWithSku(std::optional<std::string_view> sku) const;

    /// Logs the validator's result.
    void ValidateCatalog() const;
    void ReplaceItems(Entries entries);

private:
    void Index();

    std::string _name;
    Entries _entries;
    StoreItems _items;
    std::map<std::string_view, const StoreItemDefinition*> _lookup;
};

}  // namespace pitchmoor
