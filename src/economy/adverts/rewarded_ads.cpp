/*
 * Passes button calls on to the advert manager's instance; without one, a load does nothing and a
 * show logs an error.
 */
#include "economy/adverts/rewarded_ads.h"

#include "economy/adverts/admob_ad_manager.h"
#include "engine/core/log.h"

namespace pitchmoor {

void RewardedAds::LoadAd() {
    if (AdmobAdManager::Instance) AdmobAdManager::Instance->LoadRewardedAd();
}

void RewardedAds::ShowAd(int gemReward) {
    if (!AdmobAdManager::Instance) return Log::Error("Cannot show rewarded ad because AdmobAdManager is missing.");
    AdmobAdManager::Instance->ShowRewardedAd(gemReward, GemsGoWith::Preferences);
}

}  // namespace pitchmoor
