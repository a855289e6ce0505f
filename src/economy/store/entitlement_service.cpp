/*
 * Keeps the marks as sets for lookup and writes the whole state out for each new one.
 */
#include "economy/store/entitlement_service.h"

#include "engine/text/strings.h"

namespace pitchmoor {

// The sets are filled from `_state`, so it must stay declared before them.
EntitlementService::EntitlementService(IStoreStatePersistence& persistence)
    : _persistence(persistence),
      _state(persistence.Load()),
      _grantedTransactions(_state.grantedTransactionIds.begin(), _state.grantedTransactionIds.end()),
      _claimedOneTimeItems(_state.claimedOneTimeItemIds.begin(), _state.claimedOneTimeItemIds.end()) {
    std::erase_if(_grantedTransactions, IsBlank);
    std::erase_if(_claimedOneTimeItems, IsBlank);
}

bool EntitlementService::MarkPostUpdateRestoreCompleted() {
    if (_state.postUpdateRestoreCompleted) return true;
    _state.postUpdateRestoreCompleted = true;
    if (Save()) return true;
    _state.postUpdateRestoreCompleted = false;
    return false;
}

// Repeating a known id succeeds without another save, while a blank one is refused.
bool EntitlementService::Mark(Ids& ids, const std::string& id) {
    if (IsBlank(id)) return false;
    if (!ids.insert(id).second || Save()) return true;
    ids.erase(id);
    return false;
}

// The lists are rebuilt from the sets each time, so an id taken back after a failed save drops out
// at the next one.
bool EntitlementService::Save() {
    _state.grantedTransactionIds.assign(_grantedTransactions.begin(), _grantedTransactions.end());
    _state.claimedOneTimeItemIds.assign(_claimedOneTimeItems.begin(), _claimedOneTimeItems.end());
    if (!_persistence.Save(_state)) return false;
    Changed.Raise();
    return true;
}

}  // namespace pitchmoor
