#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pitchmoor {

class StoreCatalog;

/// Checks authored store data.
struct StoreCatalogValidator {
    /// Empty for a valid catalog.
    static std::vector<std::string> GetErrors(const StoreCatalog* catalog);
    /// Logs the errors of the named thing, or that it is valid.
    static void Report(std::string_view kind, std::string_view name, const std::vector<std::string>& errors);
};

}  // namespace pitchmoor
