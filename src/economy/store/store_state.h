#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pitchmoor {

/// What the store remembers of this installation, whatever becomes of the career.
struct StorePersistentState {
    int version = 1;
    bool postUpdateRestoreCompleted = false;
    std::vector<std::string> grantedTransactionIds;
    std::vector<std::string> claimedOneTimeItemIds;

    template <class Archive>
    void Fields(Archive& field) {
        field("version", version);
        field("postUpdateRestoreCompleted", postUpdateRestoreCompleted);
        field("grantedTransactionIds", grantedTransactionIds);
        field("claimedOneTimeItemIds", claimedOneTimeItemIds);
    }
};

/// Where the store's state is kept.
class IStoreStatePersistence {
public:
    virtual ~IStoreStatePersistence() = default;

    virtual StorePersistentState Load() = 0;
    /// True when it was written.
    virtual bool Save(const StorePersistentState& state) = 0;
};

/// Keeps the store's state as one JSON text in the preferences.
class PrefsStoreStatePersistence : public IStoreStatePersistence {
public:
    static constexpr std::string_view StateKey = "norvane_store_state_v1";

    StorePersistentState Load() override;
    bool Save(const StorePersistentState& state) override;
};

}  // namespace pitchmoor
