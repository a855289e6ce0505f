/*
 * Turns layout JSON into a document that fits the catalog, or builds a plain layout from the
 * catalog itself. Blank text, malformed JSON or another version refuses the whole document,
 * whereas a bad entry costs only itself and a warning. Tabs are filtered before items, because an
 * item must sit in a tab that was kept. A refusal returns nothing, and it is for the caller to ask
 * for the fallback.
 */
#include "economy/store/store_layout_parser.h"

#include <algorithm>
#include <set>

#include "economy/store/store_catalog.h"
#include "economy/store/store_storage.h"
#include "engine/core/log.h"
#include "engine/io/json_fields.h"

namespace pitchmoor {
namespace {

// The version must match exactly, so a document left at the struct's default of 0 is refused.
constexpr int kLayoutVersion = 1;
constexpr std::string_view kDocumentName = "store layout";
constexpr const char* kFallbackTabId = "default";
constexpr const char* kMissingId = "<null>";

std::vector<StoreLayoutTab> ValidTabs(const std::vector<StoreLayoutTab>& tabs) {
    std::vector<StoreLayoutTab> valid;
    std::set<std::string> ids;
    for (const StoreLayoutTab& tab : tabs) {
        // The first tab with an id wins, and a blank id is never entered in the set.
        if (!IsBlank(tab.id) && ids.insert(tab.id).second) {
            valid.push_back(tab);
        } else {
            Log::Warning("Dropped an invalid or duplicate store layout tab.");
        }
    }
    return valid;
}

// Keeps the first item of each id if the catalog knows it, its tab is among those given and its
// window makes sense. The window is judged only when both ends are above 0: start 100 with end 0
// passes, while 100 with 100 is dropped.
std::vector<StoreLayoutItem> ValidItems(const std::vector<StoreLayoutItem>& items,
                                        const std::vector<StoreLayoutTab>& tabs, const StoreCatalog& catalog) {
    std::vector<StoreLayoutItem> valid;
    std::set<std::string> ids;
    for (const StoreLayoutItem& item : items) {
        // An item claims its id even when it is then dropped for another reason.
        const bool isFirst = item.id && ids.insert(*item.id).second;
        // `isFirst` implies that the id is present, so it has to be tested before the id is
        // dereferenced.
        if (!isFirst || !catalog.TryGetItem(*item.id) ||
            std::ranges::count(tabs, item.tabId, &StoreLayoutTab::id) == 0) {
            Log::Warning("Dropped invalid store layout item '{}'.", item.id.value_or(kMissingId));
        } else if (item.startUnix > 0 && item.endUnix > 0 && item.endUnix <= item.startUnix) {
            Log::Warning("Dropped store layout item '{}' because its end time is not after its start time.", *item.id);
        } else {
            valid.push_back(item);
        }
    }
    return valid;
}

// Unlike an item, a rule claims its identity only after passing the other tests, because the
// insertion comes last. The identity leaves out the window and the disabled flag, so a disabled
// rule still displaces a later enabled one with the same trigger, count, item and placement.
std::vector<StorePopupRule> ValidPopups(const std::vector<StorePopupRule>& rules, const StoreCatalog& catalog) {
    std::vector<StorePopupRule> valid;
    std::set<std::string> identities;
    for (const StorePopupRule& rule : rules) {
        if (!IsBlank(rule.trigger) && rule.itemId && catalog.TryGetItem(*rule.itemId) &&
            identities.insert(fmt::format("{}:{}:{}:{}", rule.trigger, rule.count, *rule.itemId, rule.placement))
                .second) {
            valid.push_back(rule);
        } else {
            Log::Warning("Dropped invalid store popup rule for item '{}'.", rule.itemId.value_or(kMissingId));
        }
    }
    return valid;
}

}  // namespace

std::optional<StoreLayoutDocument> StoreLayoutParser::TryParse(std::string_view json, const StoreCatalog& catalog) {
    if (IsBlank(json)) return std::nullopt;

    std::optional<StoreLayoutDocument> document;
    try {
        Json tree = ParseJson(json, kDocumentName);
        // Has to run before the reading, so that a null list entry arrives as an empty object.
        // Such an entry has no id or trigger, and the filters below drop it alone.
        FillNullListEntries(tree, Json::object());
        ReadJson(tree, document, kDocumentName);
    } catch (const DataError& error) {
        Log::Warning("Store layout JSON is invalid. The built-in layout will be used. {}", error.what());
        return std::nullopt;
    }
    // Another version is refused without a log entry, unlike malformed JSON.
    if (!document || document->version != kLayoutVersion) return std::nullopt;

    document->tabs = ValidTabs(document->tabs);
    document->items = ValidItems(document->items, document->tabs, catalog);
    document->popups = ValidPopups(document->popups, catalog);
    return document;
}

StoreLayoutDocument StoreLayoutParser::BuildCatalogFallback(const StoreCatalog& catalog) {
    StoreLayoutDocument document{.version = kLayoutVersion, .tabs = {{.id = kFallbackTabId}}};
    // Rises only for items that are added. If the second of three items has no presentation, the
    // first gets 0 and the third gets 1.
    int order = 0;
    for (const StoreItemDefinition* item : catalog.Items()) {
        if (item->HasPresentation())
            document.items.push_back({.id = item->Id(), .tabId = kFallbackTabId, .order = order++});
    }
    return document;
}

}  // namespace pitchmoor
