#pragma once

#include <string>

#include "economy/store/store_layout.h"
#include "engine/core/routine.h"

namespace pitchmoor {

class IStoreLayoutSource;
class StoreCatalog;

/// Holds the layout in use: the built-in one, until a remote one has been merged over it.
class StoreLayoutProvider {
public:
    /// The source may be null. A default text without any valid item gives one tab with the whole catalog.
    StoreLayoutProvider(const StoreCatalog& catalog, IStoreLayoutSource* remoteSource, std::string defaultJson);

    const EffectiveStoreLayout& Current() const { return _current; }
    Routine RefreshAsync(bool& replaced);

private:
    StoreLayoutDocument BuildBuiltIn() const;

    const StoreCatalog& _catalog;
    IStoreLayoutSource* _remoteSource;
    std::string _defaultJson;
    EffectiveStoreLayout _current;
};

}  // namespace pitchmoor
