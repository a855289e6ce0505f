/*
 * Grants the rewards of a store transaction, using a journal in the preferences to survive
 * interruption. `TryGrant` loads the journal, or plans and stores a new one, then tops up the
 * wallet, calls the handlers for the other rewards, saves the career and marks the journal
 * completed. A false return leaves the journal uncompleted, so the same transaction can be tried
 * again. The order of these steps is what keeps a repeat from paying gems twice.
 */
#include "economy/store/reward_granter.h"

#include <algorithm>

#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "economy/store/store_storage.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/json_fields.h"
#include "engine/io/preferences.h"
#include "engine/io/sha256.h"

namespace pitchmoor {
namespace {

struct BalanceTarget {
    BalanceType balanceType = BalanceType::Gem;
    int targetAmount = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("balanceType", balanceType);
        field("targetAmount", targetAmount);
    }
};

struct RewardGrantJournal {
    std::string transactionId;
    bool completed = false;
    std::vector<BalanceTarget> targets;

    template <class Archive>
    void Fields(Archive& field) {
        field("transactionId", transactionId);
        field("completed", completed);
        field("targets", targets);
    }
};

// An empty result is not completed and has no targets, which `TryGrant` treats as a transaction
// still to be planned.
RewardGrantJournal LoadJournal(const std::string& key) {
    const std::string text = Preferences::GetString(key);
    if (IsBlank(text)) return {};
    try {
        RewardGrantJournal journal;
        ReadJson(ParseJson(text, key), journal, key);
        return journal;
    } catch (const DataError& error) {
        Log::Warning("A store reward journal is unreadable and counts as absent. {}", error.what());
        return {};
    }
}

// The id is trimmed and lowered first, so " Gems " goes to the wallet and needs no handler.
bool CountsAsGems(const StoreReward& reward) {
    const auto* currency = std::get_if<CurrencyReward>(&reward.Content);
    return reward.AsGems() || (currency && ToLower(Trim(currency->CurrencyId)) == "gems");
}

/// The rewards of one transaction.
struct Rewards {
    /// None when no reward is gems.
    std::optional<std::int64_t> gems;
    // Borrowed pointers, used only within the `TryGrant` call that collected them.
    std::vector<const StoreReward*> others;
};

Rewards CollectRewards(const StoreItems& items) {
    Rewards rewards;
    for (const StoreItemDefinition* item : items) {
        for (const StoreReward* reward : item->GetRewards()) {
            if (CountsAsGems(*reward)) {
                rewards.gems = rewards.gems.value_or(0) + reward->TotalAmount();
            } else {
                rewards.others.push_back(reward);
            }
        }
    }
    return rewards;
}

/// The gems as the preferences hold them, which the journal beside them counts from; a change that a career has yet to
/// hand over may never be kept.
int Held(const Balance& wallet, BalanceType type) {
    return type == BalanceType::Gem ? wallet.GetInstallationGems() : wallet.GetBalance(type);
}

/// False when what is missing was refused.
bool TopUp(Balance& wallet, const BalanceTarget& target) {
    // With a target of 150, a wallet at 120 gets 30 and one already at 150 gets nothing. The
    // subtraction is done in 64 bits so that it cannot overflow an `int`.
    const int missing = Saturate(std::int64_t{target.targetAmount} - Held(wallet, target.balanceType));
    return missing <= 0 || wallet.AddToBalance(target.balanceType, missing);
}

}  // namespace

// A blank id or an empty handler is ignored, and registering an id again replaces its handler.
void PitchmoorStoreRewardGranter::RegisterHandler(const std::string& rewardId, Handler handler) {
    if (!IsBlank(rewardId) && handler) CustomHandlers[rewardId] = std::move(handler);
}

bool PitchmoorStoreRewardGranter::TryGrant(const std::string& transactionId, const StoreItems& items) {
    if (IsBlank(transactionId) || !GameManager::Instance) return false;
    Balance& wallet = GameManager::Instance->GetBalance();

    const std::string key = JournalKeyPrefix + Sha256Hex(transactionId);
    RewardGrantJournal journal = LoadJournal(key);
    if (journal.completed) return true;

    const Rewards rewards = CollectRewards(items);
    const auto hasHandler = [](const StoreReward* reward) { return CustomHandlers.contains(reward->RewardId); };
    if (journal.targets.empty()) {
        // Checked before anything is written or paid, so a reward that nobody can grant does not
        // leave the transaction half paid.
        if (!std::ranges::all_of(rewards.others, hasHandler)) return false;
        journal.transactionId = transactionId;
        if (rewards.gems)
            journal.targets.push_back({BalanceType::Gem, Saturate(Held(wallet, BalanceType::Gem) + *rewards.gems)});
        // The target must be stored before the wallet changes. Otherwise a repeat after an
        // interruption would add the reward to a balance that already contains it.
        if (!TryStorePreference(key, ToText(WriteJson(journal)))) return false;
    }

    for (const BalanceTarget& target : journal.targets) {
        if (!TopUp(wallet, target)) return false;
    }
    for (const StoreReward* reward : rewards.others) {
        // A refusal here leaves the gems paid. The next try finds none missing but calls the
        // handlers from the first again, including those that had accepted. The lookup is repeated
        // because a stored journal with targets skips the check above.
        if (!hasHandler(reward) || !CustomHandlers.at(reward->RewardId)(transactionId, *reward)) return false;
    }
    if (auto* saves = Scene::Find<SaveManager>(Inactive::Include)) saves->SaveData(/*showNotification=*/false);

    // The gem total lies in the same file, so if this save fails the next one writes both or neither.
    journal.completed = true;
    Preferences::SetString(key, ToText(WriteJson(journal)));
    Preferences::Save();
    return true;
}

}  // namespace pitchmoor
