/*
 * Collects the problems of a catalog as readable lines and logs them. One pass over the authored
 * entries takes each item's own errors and then adds what an item cannot see by itself: ids and
 * SKUs shared with other items, and references to absent ones. References are looked up in the
 * catalog's finished index, so an item may refer to one that comes later in the list. The logging
 * half knows nothing of catalogs and also serves single items.
 */
#include "economy/store/store_catalog_validator.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "economy/store/store_catalog.h"
#include "engine/core/log.h"

namespace pitchmoor {
namespace {

void CheckReferences(const StoreCatalog& catalog, const StoreItemDefinition& item, std::vector<std::string>& errors) {
    const auto checkReference = [&](std::string_view role, const std::string& id) {
        if (catalog.TryGetItem(id)) return;
        errors.push_back(fmt::format("{}: {} reference '{}' is not in the catalog.", item.Name(), role, id));
    };
    const auto checkList = [&](std::string_view listName, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            if (IsBlank(id)) {
                errors.push_back(fmt::format("{}: {} contains a missing reference.", item.Name(), listName));
            } else {
                checkReference(listName, id);
            }
        }
    };

    // A blank strike reference counts as not set, whereas a blank entry in an ownership list below
    // is an error.
    if (const auto* presentation = item.Presentation(); presentation && !IsBlank(presentation->ReferenceItem)) {
        checkReference("strike", presentation->ReferenceItem);
    }
    // Offer rules read as null on a gem pack or when switched off, so ids left in such a section
    // are not checked.
    if (const auto* rules = item.OfferRules()) {
        checkList("hideIfOwnsAny", rules->HideIfOwnsAny);
        checkList("showIfOwned", rules->ShowIfOwned);
    }
}

}  // namespace

std::vector<std::string> StoreCatalogValidator::GetErrors(const StoreCatalog* catalog) {
    if (!catalog) return {"Catalog is missing."};

    std::vector<std::string> errors;
    // Both containers hold views into the catalog's own strings, so the catalog must not change
    // during the pass.
    std::set<std::string_view> ids;
    std::map<std::string_view, std::string_view> namesBySku;
    for (const auto& item : catalog->AuthoredEntries()) {
        if (!item) {
            errors.emplace_back("Catalog contains a missing definition reference.");
            continue;
        }
        for (const std::string& error : item->GetValidationErrors()) errors.push_back(item->Name() + ": " + error);
        // A blank id is left to the item's own errors, so two items without ids are not called
        // duplicates as well.
        if (!IsBlank(item->Id()) && !ids.insert(item->Id()).second) {
            errors.push_back(fmt::format("Duplicate item id '{}'.", item->Id()));
        }
        if (const auto* binding = item->StoreBinding(); binding && !IsBlank(binding->PlaySku)) {
            // The first name stays in the map: when A, B and C share a SKU, the errors pair A with
            // B and then A with C.
            if (const auto [first, isNew] = namesBySku.emplace(binding->PlaySku, item->Name()); !isNew) {
                errors.push_back(
                    fmt::format("Duplicate SKU '{}' on '{}' and '{}'.", binding->PlaySku, first->second, item->Name()));
            }
        }
        CheckReferences(*catalog, *item, errors);
    }
    return errors;
}

void StoreCatalogValidator::Report(std::string_view kind, std::string_view name,
                                   const std::vector<std::string>& errors) {
    if (errors.empty()) {
        Log::Info("{} '{}' is valid.", kind, name);
    } else {
        Log::Error("{} '{}' has validation errors:\n- {}", kind, name, fmt::join(errors, "\n- "));
    }
}

}  // namespace pitchmoor
