#pragma once

#include "engine/core/signal.h"

namespace pitchmoor {

/// The live challenges, as the store sees them. It finds them in the scene.
class IStoreChallenges {
public:
    /// A new set, a claim, or a week that found one waiting to be claimed.
    static inline Signal<> OnChallengeStateChanged;

    virtual void InitializeOrRefresh() = 0;
    virtual bool HasUnclaimedCompletedChallenge() = 0;

protected:
    ~IStoreChallenges() = default;
};

/// The list of live challenges. The store finds it under `StoreView::GetChallengeSlot`.
class IStoreChallengeList {
public:
    virtual void Refresh() = 0;

protected:
    ~IStoreChallengeList() = default;
};

}  // namespace pitchmoor
