#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "career/balance.h"
#include "economy/adverts/ad_free_time.h"
#include "engine/core/component.h"
#include "services/adverts/ad_mediation.h"

namespace pitchmoor {

/// Hears that a rewarded advert has closed, watched to the end or not.
class IAdEndListener {
public:
    /// True when it showed something in answer.
    virtual bool NotifyAdEnded() = 0;

protected:
    ~IAdEndListener() = default;
};

/// Keeps one rewarded advert loaded, shows it on request, and pays its reward when it was watched to the end.
class AdmobAdManager : public Component {
public:
    struct Settings {
        int _managerIdIndex = 0;
        bool _initializeOnAwake = true;
        bool _loadAdsOnInitialize = true;
    };

    static constexpr const char* kDefaultRewardType = "custom";

    /// The first manager that was created; a later one destroys its node.
    static inline AdmobAdManager* Instance = nullptr;

    Signal<> OnRewardedClosed;
    /// Only for adverts that were shown for gems.
    Signal<int /*gems*/> OnRewardEarned;

    AdmobAdManager(Node& node, const Settings& settings) : Component(node), _settings(settings) {}

    /// Starts the mediation service, unless it is ready or starting.
    void Initialize();
    /// Starts the service instead, when it is not ready.
    void LoadRewardedAd();
    bool IsRewardedReady() const { return _manager && _manager->IsReady(); }

    /// The callback runs seconds later, if at all, so `Guard` it. When no advert is ready it is dropped.
    void ShowRewardedAd(std::function<void()> rewardCallback, const std::string& rewardType = kDefaultRewardType);
    /// For an advert whose reward is gems: while gems cannot be kept, the player is told why and no advert plays.
    void ShowRewardedAdForGems(std::function<void()> rewardCallback, const std::string& rewardType);
    /// Pays the gems once the advert has run, kept as `with` says.
    void ShowRewardedAd(int gemReward, GemsGoWith with);

    void SetAdFreeMinutes(int minutes);
    const std::optional<LocalTime>& GetAdFreeUntil() const { return _adFreeTime.Until(); }

private:
    struct PendingReward {
        std::function<void()> callback;
        std::string type = kDefaultRewardType;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void HandleServiceStarted(const AdConfiguration* configuration);
    void HandleImpression(const AdImpression& impression);
    void HandleCompleted();
    void HandleClosed();
    void HandleFailedToShow(const std::string& error);
    void GrantGems(int gems, GemsGoWith with);

    Settings _settings;
    AdFreeTime _adFreeTime;
    std::string _platformName;
    /// Set once the service is ready.
    IRewardedAdSource* _manager = nullptr;
    bool _isInitializing = false;
    std::vector<Subscription> _serviceEvents;
    PendingReward _pendingReward;
    AdImpression _pendingImpression;
};

}  // namespace pitchmoor
