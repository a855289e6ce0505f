#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pitchmoor {

struct StoreLayoutTab {
    std::string id;
    std::string titleTermKey;
    int order = 0;
    bool disabled = false;

    template <class Archive>
    void Fields(Archive& field) {
        field("id", id);
        field("titleTermKey", titleTermKey);
        field("order", order);
        field("disabled", disabled);
    }
};

/// The place of one catalog item in a tab.
struct StoreLayoutItem {
    std::optional<std::string> id;
    std::string tabId;
    int order = 0;
    bool disabled = false;
    /// The window is checked for sense, but neither it nor the duration hides the item.
    std::int64_t startUnix = 0;
    std::int64_t endUnix = 0;
    double durationHours = 0;
    /// 0 or less leaves the catalog's multiplier.
    double strikeMultiplier = 0;
    std::string badgeTermKey;

    template <class Archive>
    void Fields(Archive& field) {
        field("id", id);
        field("tabId", tabId);
        field("order", order);
        field("disabled", disabled);
        field("startUnix", startUnix);
        field("endUnix", endUnix);
        field("durationHours", durationHours);
        field("strikeMultiplier", strikeMultiplier);
        field("badgeTermKey", badgeTermKey);
    }
};

/// Which item the store offers for a trigger.
struct StorePopupRule {
    std::string trigger;
    /// 0 for any count.
    int count = 0;
    std::optional<std::string> itemId;
    std::string placement;
    bool disabled = false;
    std::int64_t startUnix = 0;
    std::int64_t endUnix = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("trigger", trigger);
        field("count", count);
        field("itemId", itemId);
        field("placement", placement);
        field("disabled", disabled);
        field("startUnix", startUnix);
        field("endUnix", endUnix);
    }
};

/// The layout in use.
struct EffectiveStoreLayout {
    std::vector<StoreLayoutTab> Tabs;
    std::vector<StoreLayoutItem> Items;
    std::vector<StorePopupRule> Popups;
};

/// A layout as it is written in JSON. Once validated, every item and rule names a catalog item.
struct StoreLayoutDocument {
    int version = 0;
    std::vector<StoreLayoutTab> tabs;
    std::vector<StoreLayoutItem> items;
    std::vector<StorePopupRule> popups;

    template <class Archive>
    void Fields(Archive& field) {
        field("version", version);
        field("tabs", tabs);
        field("items", items);
        field("popups", popups);
    }
};

}  // namespace pitchmoor
