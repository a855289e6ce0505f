/*
 * Helpers for the store's JSON in the preferences: one writes a text and undoes it on failure, the
 * other patches nulls before parsing into types.
 */
#include "economy/store/store_storage.h"

#include <nlohmann/json.hpp>

#include "engine/io/preferences.h"

namespace pitchmoor {

bool TryStorePreference(std::string_view key, std::string_view text) {
    const std::string before = Preferences::GetString(key);
    Preferences::SetString(key, text);
    if (Preferences::Save()) return true;
    // An empty former text counts as no key, so the key is deleted.
    before.empty() ? Preferences::DeleteKey(key) : Preferences::SetString(key, before);
    return false;
}

void FillNullListEntries(nlohmann::json& document, const nlohmann::json& filler) {
    // Only lists directly below the root are visited; deeper nulls stay.
    for (nlohmann::json& list : document) {
        if (!list.is_array()) continue;
        for (nlohmann::json& entry : list) {
            if (entry.is_null()) entry = filler;
        }
    }
}

}  // namespace pitchmoor
