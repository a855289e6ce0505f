#pragma once

#include <set>
#include <string>
#include <string_view>

#include "economy/store/store_state.h"
#include "engine/core/signal.h"

namespace pitchmoor {

/// Knows which transactions were granted and which one-time offers were claimed.
/// A mark that cannot be saved is taken back and returns false.
class EntitlementService {
public:
    /// After every change that was saved.
    Signal<> Changed;

    explicit EntitlementService(IStoreStatePersistence& persistence);

    bool IsTransactionGranted(std::string_view transactionId) const {
        return _grantedTransactions.contains(transactionId);
    }
    bool MarkTransactionGranted(const std::string& transactionId) { return Mark(_grantedTransactions, transactionId); }

    bool IsOneTimeClaimed(std::string_view itemId) const { return _claimedOneTimeItems.contains(itemId); }
    bool MarkOneTimeClaimed(const std::string& itemId) { return Mark(_claimedOneTimeItems, itemId); }

    bool NeedsPostUpdateRestore() const { return !_state.postUpdateRestoreCompleted; }
    bool MarkPostUpdateRestoreCompleted();

private:
    using Ids = std::set<std::string, std::less<>>;

    bool Mark(Ids& ids, const std::string& id);
    bool Save();

    IStoreStatePersistence& _persistence;
    StorePersistentState _state;
    Ids _grantedTransactions;
    Ids _claimedOneTimeItems;
};

}  // namespace pitchmoor
