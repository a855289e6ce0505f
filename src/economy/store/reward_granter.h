#pragma once

#include <functional>
#include <map>
#include <string>

#include "economy/store/store_manager.h"

namespace pitchmoor {

/// Pays store rewards into the wallet, with or without a running career. Before paying it writes down the total that
/// the wallet must reach, so a grant that is interrupted and repeated pays only what is still missing.
class PitchmoorStoreRewardGranter : public IStoreRewardGranter {
public:
    using Handler = std::function<bool(const std::string& transactionId, const StoreReward& reward)>;

    /// Followed by the SHA-256 of the transaction id.
    static inline const std::string JournalKeyPrefix = "norvane_store_reward_journal_";

    ~PitchmoorStoreRewardGranter() override { CustomHandlers.clear(); }

    /// Makes a reward other than gems grantable until the store ends. An interrupted grant calls the handler again.
    static void RegisterHandler(const std::string& rewardId, Handler handler);

    bool TryGrant(const std::string& transactionId, const StoreItems& items) override;

private:
    static inline std::map<std::string, Handler> CustomHandlers;
};

}  // namespace pitchmoor
