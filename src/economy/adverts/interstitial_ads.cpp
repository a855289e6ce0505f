/*
 * Loads the stored advert-free time when the component is created, and clears it when a season
 * ends and the season number reads 2.
 */
#include "economy/adverts/interstitial_ads.h"

#include "career/time_controller.h"

namespace pitchmoor {

void InterstitialAds::OnCreate() {
    _adFreeTime.Load();
    Listen(TimeController::OnSeasonEnded, [this] {
        const bool firstSeasonEnded = TimeController::Instance && TimeController::Instance->GetSeason() == 2;
        if (firstSeasonEnded) _adFreeTime.Clear();
    });
}

}  // namespace pitchmoor
