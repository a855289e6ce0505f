/*
 * Runs rewarded adverts through the mediation service found in the scene. Initialize asks that
 * service for a manager, HandleServiceStarted subscribes to its events, and ShowRewardedAd stores
 * the reward before the advert starts. The impression event then supplies the revenue, completion
 * pays the reward, and closing or failure drops what is left and loads the next advert. One
 * instance is active at a time, and it holds a single pending reward.
 */
#include "economy/adverts/admob_ad_manager.h"

#include <stdexcept>

#include "career/announcements.h"
#include "career/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "services/analytics.h"
#include "services/cloud_connection.h"
#include "world/clock_events.h"

namespace pitchmoor {
namespace {

constexpr const char* kAdFormat = "rewarded";
constexpr const char* kRevenueCurrency = "USD";

}  // namespace

void AdmobAdManager::OnCreate() {
    // A second manager removes its node before it has loaded or subscribed to anything.
    if (Instance) return GetNode().Destroy();
    Instance = this;

    _adFreeTime.Load();
    if (Preferences::GetInt(AdFreeTime::kStartKey) == 0) {
        Preferences::SetInt(AdFreeTime::kStartKey, 1);
        Preferences::Save();
    }
    Listen(ClockEvents::OnSeasonEnded, &_adFreeTime, &AdFreeTime::Clear);
    if (_settings._initializeOnAwake) Initialize();
}

void AdmobAdManager::OnDestroy() {
    // A duplicate that is being destroyed must not clear the pointer to the manager still in use.
    if (Instance == this) Instance = nullptr;
}

void AdmobAdManager::Initialize() {
    if (_manager || _isInitializing) return;
    // Set before Build, because the callback clears it: if the service answered at once, setting
    // it afterwards would block every later attempt.
    _isInitializing = true;
    try {
        auto* service = Scene::Find<IAdMediation>();
        if (!service) throw std::runtime_error("This device has none.");
        _platformName = service->GetPlatformName();
        service->Build(_settings._managerIdIndex,
                       Guard([this](const AdConfiguration* result) { HandleServiceStarted(result); }));
    } catch (const std::exception& error) {
        // Lets a later request for an advert try again.
        _isInitializing = false;
        Log::Error("Adverts: The mediation service could not be built. {}", error.what());
    }
}

void AdmobAdManager::HandleServiceStarted(const AdConfiguration* configuration) {
    _isInitializing = false;
    _serviceEvents.clear();
    // No configuration, a reported error and a missing manager all count as failure. The manager
    // then stays null, so the next load starts the service anew.
    _manager = configuration && configuration->error.empty() ? configuration->manager : nullptr;
    if (!_manager) {
        return Log::Error("Adverts: The {} mediation service did not start. {}", _platformName,
                          configuration ? configuration->error : "No configuration returned.");
    }
    _serviceEvents.push_back(_manager->OnCompleted.Subscribe(this, &AdmobAdManager::HandleCompleted));
    _serviceEvents.push_back(_manager->OnClosed.Subscribe(this, &AdmobAdManager::HandleClosed));
    _serviceEvents.push_back(_manager->OnFailedToShow.Subscribe(this, &AdmobAdManager::HandleFailedToShow));
    _serviceEvents.push_back(_manager->OnImpression.Subscribe(this, &AdmobAdManager::HandleImpression));
    Log::Info("Adverts: The {} mediation service is ready.", _platformName);
    if (_settings._loadAdsOnInitialize) LoadRewardedAd();
}

void AdmobAdManager::LoadRewardedAd() {
    // Without a manager this starts the service, and an advert is then loaded only if the settings
    // ask for it.
    _manager ? _manager->Load() : Initialize();
}

void AdmobAdManager::ShowRewardedAd(std::function<void()> rewardCallback, const std::string& rewardType) {
    // The callback is dropped here, not queued: the player has to ask again once an advert has
    // loaded.
    if (!IsRewardedReady()) {
        if (_manager) Log::Info("Adverts: No rewarded advert is ready.");
        return LoadRewardedAd();
    }
    _pendingReward = {std::move(rewardCallback), rewardType};
    // Cleared so that an advert without an impression event is not reported with the revenue of
    // the one before.
    _pendingImpression = {};
    Log::Info("Adverts: Showing a rewarded advert for '{}'.", rewardType);
    _manager->Show(rewardType);
}

void AdmobAdManager::ShowRewardedAdForGems(std::function<void()> rewardCallback, const std::string& rewardType) {
    // Else the advert would play in full, and say that the reward was earned, for nothing.
    if (AnnounceIfGemsCannotBeKept()) return;
    ShowRewardedAd(std::move(rewardCallback), rewardType);
}

void AdmobAdManager::ShowRewardedAd(int gemReward, GemsGoWith with) {
    // The gems are granted when the advert completes, not when it is requested.
    ShowRewardedAdForGems([this, gemReward, with] { GrantGems(gemReward, with); }, "gems");
}

void AdmobAdManager::GrantGems(int gems, GemsGoWith with) {
    // The event is raised only for gems that the balance has accepted.
    if (!GameManager::Instance || !GameManager::Instance->GetBalance().AddGems(gems, with)) return;
    OnRewardEarned.Raise(gems);
}

void AdmobAdManager::SetAdFreeMinutes(int minutes) {
    _adFreeTime.SetMinutes(minutes);
    Preferences::Save();
}

void AdmobAdManager::HandleImpression(const AdImpression& impression) {
    const std::string network = impression.source.network.value_or("");
    Log::Info("Adverts: A {} advert paid {} {} through {}.", kAdFormat, impression.revenue, kRevenueCurrency, network);
    AttributionManager::TrackAdRevenue(kAdFormat, impression.revenue, impression.source);
    // Kept for HandleCompleted, which reports this revenue together with the reward.
    _pendingImpression = impression;
    Analytics::LogEvent("ad_impression", {{"ad_platform", _platformName},
                                          {"ad_source", network},
                                          {"ad_format", kAdFormat},
                                          {"currency", kRevenueCurrency},
                                          {"value", impression.revenue}});
}

void AdmobAdManager::HandleCompleted() {
    // Taken out before it is called, so a repeated completion event finds no callback and cannot
    // pay twice.
    const PendingReward reward = std::exchange(_pendingReward, {});
    if (reward.callback) reward.callback();
    SetAdFreeMinutes(CloudConnection::GetReturningSessionAdFreeMinutes());
    AttributionManager::TrackRewardedAd(reward.type, _pendingImpression.revenue, _pendingImpression.source);
    Analytics::LogEvent("ad_reward_earned", {{"reward_type", reward.type}});
}

void AdmobAdManager::HandleClosed() {
    Log::Info("Adverts: The rewarded advert was closed.");
    // After a completed advert this is already empty; after one closed early it discards the
    // unearned reward. It comes before the listeners are told, so a reward that one of them sets
    // up for a new advert is not wiped.
    _pendingReward = {};
    OnRewardedClosed.Raise();
    if (auto* listener = Scene::Find<IAdEndListener>(Inactive::Include)) listener->NotifyAdEnded();
    LoadRewardedAd();
}

void AdmobAdManager::HandleFailedToShow(const std::string& error) {
    Log::Error("Adverts: The rewarded advert could not be shown. {}", error);
    _pendingReward = {};
    LoadRewardedAd();
}

}  // namespace pitchmoor
