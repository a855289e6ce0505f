#pragma once

#include "engine/core/component.h"

namespace pitchmoor {

/// The advert manager's operations in the form that buttons are bound to.
class RewardedAds : public Component {
public:
    using Component::Component;

    void LoadAd();
    void ShowAd(int gemReward);
};

}  // namespace pitchmoor
