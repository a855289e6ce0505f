#pragma once

#include "career/deep_link_manager.h"
#include "economy/adverts/ad_free_time.h"
#include "engine/core/component.h"

namespace pitchmoor {

/// Keeps the advert-free time that links grant. The game shows no advert that the player did not ask for.
class InterstitialAds : public Component, public IAdFreeTime {
public:
    using Component::Component;

    void SetAdFreeMinutes(int minutes) override { _adFreeTime.SetMinutes(minutes); }

private:
    void OnCreate() override;

    AdFreeTime _adFreeTime;
};

}  // namespace pitchmoor
