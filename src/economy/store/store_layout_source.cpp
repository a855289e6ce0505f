/*
 * Delivers the overriding layout text, either a constant one or a fetched one, and turns fetch
 * errors into log lines.
 */
#include "economy/store/store_layout_source.h"

#include "engine/core/log.h"
#include "services/remote_document.h"

namespace pitchmoor {

Routine EmptyStoreLayoutSource::GetLayoutJsonAsync(std::string& json) {
    // Merging these empty lists keeps the built-in tabs and popups and moves no item to another
    // tab.
    json = EmptyLayoutJson;
    co_return;
}

Routine RemoteConfigStoreLayoutSource::GetLayoutJsonAsync(std::string& json) {
    try {
        co_await FetchRemoteDocument(ParameterKey, std::string(EmptyStoreLayoutSource::EmptyLayoutJson), json);
    } catch (const RemoteConfigUnavailable& status) {
        Log::Warning("Remote configuration is not available ({}). The built-in store layout is used.", status.what());
    } catch (const std::exception& error) {
        Log::Warning("The store layout fetch failed. The built-in layout is used. {}", error.what());
    }
}

}  // namespace pitchmoor
