/*
 * Checks a reward's summary term and switches its content to another kind.
 */
#include "economy/store/store_reward.h"

#include "engine/text/strings.h"

namespace pitchmoor {

bool StoreReward::HasSummaryTerm() const {
    return !IsBlank(SummaryTerm);
}

// The new content starts from its defaults; nothing of the old one is carried over.
void StoreReward::Become(StoreRewardKind kind) {
    switch (kind) {
        case StoreRewardKind::Gem: Content = GemReward{}; break;
        case StoreRewardKind::Currency: Content = CurrencyReward{}; break;
        case StoreRewardKind::Item: Content = ItemReward{}; break;
    }
}

}  // namespace pitchmoor
