#pragma once

#include <optional>
#include <string_view>

#include "economy/store/store_layout.h"

namespace pitchmoor {

class StoreCatalog;

/// Reads layout documents and holds them against the catalog.
struct StoreLayoutParser {
    /// None for a blank or malformed text, or another version. Bad entries are dropped one by one, with a warning.
    static std::optional<StoreLayoutDocument> TryParse(std::string_view json, const StoreCatalog& catalog);
    /// One tab, "default", with every item that has a presentation.
    static StoreLayoutDocument BuildCatalogFallback(const StoreCatalog& catalog);
};

}  // namespace pitchmoor
