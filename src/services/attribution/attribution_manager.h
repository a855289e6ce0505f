#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "services/attribution/attribution_settings.h"

namespace pitchmoor {

/// Where a paid advert came from, as far as the advert service said.
struct AdSource {
    std::optional<std::string> network;
    std::optional<std::string> adUnitId;
    std::optional<std::string> creativeId;
    std::optional<std::string> revenuePrecision;
};

/// Reports the game's key moments to the attribution service. Events wait while its client starts; no failure reaches
/// the caller.
class AttributionManager : public Component {
public:
    static constexpr std::string_view kInstallAppTrackedKey = "attribution_install_app_tracked";

    /// The first manager stays; a second destroys its own node.
    static inline AttributionManager* Instance = nullptr;

    AttributionManager(Node& node, IAttributionClient& client, AttributionSettings settings);

    void Initialize();
    bool IsInitialized() const { return _state == State::Initialized; }
    bool HasCredentialsForCurrentPlatform() const;

    // The career
    static void TrackMatchPlayed(int homeScore, int awayScore, std::string_view competition, bool usesNationalTeams);
    static void TrackMatchSimmed(int homeScore, int awayScore, std::string_view competition, bool usesNationalTeams);
    static void TrackSeasonCompleted(int season);
    static void TrackPlayerCreated(int nationalityId, int clubId);
    static void TrackGemsSpent(int amount, int remainingBalance);

    // Adverts; revenue is in US dollars
    static void TrackRewardedAd(const std::optional<std::string>& rewardType, double value, const AdSource& source);
    static void TrackInterstitialAd(double value, const AdSource& source);
    static void TrackAdRevenue(const std::optional<std::string>& adFormat, double revenue, const AdSource& source);

    static void TrackCustomEvent(std::string_view eventName, EventParameters properties);
    static void TrackEvent(AttributionEvent event);

private:
    enum class State { NotInitialized, Initializing, Initialized };

    void OnCreate() override;
    void OnDestroy() override;
    void HandleInitialized(bool success, int errorCode, const std::string& errorMessage);
    void TrackLifecycleEvent(LifecycleEvent kind);

    static std::string AdPlatform();
    static EventParameters CreateAdProperties(std::string adFormat, double value, const AdSource& source);

    IAttributionClient& _client;
    AttributionSettings _settings;
    State _state = State::NotInitialized;
    std::vector<AttributionEvent> _pendingEvents;
};

}  // namespace pitchmoor
