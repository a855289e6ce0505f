/*
 * Holds one effective layout, which the constructor fills from the default text, so there is
 * something to show before a fetch. A refresh parses the remote text and merges it over a freshly
 * built built-in layout, not over the current one, so nothing of an earlier remote layout lingers.
 * A rejected text or a failing source leaves the current layout as it was.
 */
#include "economy/store/store_layout_provider.h"

#include <algorithm>

#include "economy/store/store_layout_parser.h"
#include "economy/store/store_layout_source.h"
#include "engine/core/log.h"

namespace pitchmoor {
namespace {

EffectiveStoreLayout Merge(const StoreLayoutDocument& builtIn, const StoreLayoutDocument& remote) {
    // Tabs and popups are replaced as whole lists, while items are merged one by one. Built-in
    // tabs a and b with a remote tab c give only c.
    EffectiveStoreLayout merged{.Tabs = remote.tabs.empty() ? builtIn.tabs : remote.tabs,
                                .Items = builtIn.items,
                                .Popups = remote.popups.empty() ? builtIn.popups : remote.popups};
    // A remote item decides its tab and nothing else.
    for (const StoreLayoutItem& item : remote.items) {
        auto held = std::ranges::find(merged.Items, item.id, &StoreLayoutItem::id);
        // Inserting may reallocate the vector, so the returned iterator replaces the old one.
        if (held == merged.Items.end()) held = merged.Items.insert(held, {.id = item.id});
        held->tabId = item.tabId;
    }
    // Must follow the merge of tabs and items, since either can leave an item without an open tab.
    std::erase_if(merged.Items, [&merged](const StoreLayoutItem& item) {
        const auto tab = std::ranges::find(merged.Tabs, item.tabId, &StoreLayoutTab::id);
        return tab == merged.Tabs.end() || tab->disabled;
    });
    return merged;
}

}  // namespace

StoreLayoutProvider::StoreLayoutProvider(const StoreCatalog& catalog, IStoreLayoutSource* remoteSource,
                                         std::string defaultJson)
    : _catalog(catalog), _remoteSource(remoteSource), _defaultJson(std::move(defaultJson)) {
    StoreLayoutDocument builtIn = BuildBuiltIn();
    _current = {std::move(builtIn.tabs), std::move(builtIn.items), std::move(builtIn.popups)};
}

Routine StoreLayoutProvider::RefreshAsync(bool& replaced) {
    replaced = false;
    if (!_remoteSource) co_return;
    try {
        std::string json;
        co_await _remoteSource->GetLayoutJsonAsync(json);
        if (const auto remote = StoreLayoutParser::TryParse(json, _catalog)) {
            _current = Merge(BuildBuiltIn(), *remote);
            replaced = true;
        } else {
            Log::Warning("Remote store layout was rejected. The built-in layout remains active.");
        }
    } catch (const std::exception& error) {
        Log::Warning("Remote store layout failed. The built-in layout remains active. {}", error.what());
    }
}

StoreLayoutDocument StoreLayoutProvider::BuildBuiltIn() const {
    const auto document = StoreLayoutParser::TryParse(_defaultJson, _catalog);
    return document && !document->items.empty() ? *document : StoreLayoutParser::BuildCatalogFallback(_catalog);
}

}  // namespace pitchmoor
