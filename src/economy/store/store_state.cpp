/*
 * Loads and saves the store's remembered state as one JSON text under a single preferences key.
 * Both directions answer trouble by return value: a blank or malformed text loads as a default
 * state, and a failed write returns false after an error is logged.
 */
#include "economy/store/store_state.h"

#include "economy/store/store_storage.h"
#include "engine/core/log.h"
#include "engine/io/json_fields.h"
#include "engine/io/preferences.h"
#include "engine/text/strings.h"

namespace pitchmoor {

StorePersistentState PrefsStoreStatePersistence::Load() {
    const std::string text = Preferences::GetString(StateKey);
    if (IsBlank(text)) return {};
    try {
        Json json = ParseJson(text, StateKey);
        // Runs before the typed read, so that a null id in a list arrives there as an empty
        // string.
        FillNullListEntries(json, "");
        std::optional<StorePersistentState> state;
        ReadJson(json, state, StateKey);
        return state.value_or(StorePersistentState{});
    } catch (const DataError& error) {
        Log::Warning("Store state could not be loaded and will be rebuilt by union-only imports: {}", error.what());
        return {};
    }
}

bool PrefsStoreStatePersistence::Save(const StorePersistentState& state) {
    // On failure the helper has already put the former text back under the key.
    if (TryStorePreference(StateKey, ToText(WriteJson(state)))) return true;
    if (Preferences::WhyUnread() != Files::Unwritable::No) {
        Log::Error("Store state is not saved: the preferences are not written in this run, as they could not be read.");
    } else {
        Log::Error("Store state could not be saved: the preferences could not be written.");
    }
    return false;
}

}  // namespace pitchmoor
