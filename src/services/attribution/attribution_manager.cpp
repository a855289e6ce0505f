/*
 * Turns game moments into named events with properties and passes them to the attribution client.
 * The static Track methods build an event and end in TrackEvent, which reaches the one live
 * manager through Instance. The manager's state then decides: events are sent once the client has
 * started, queued while it starts, and dropped if it cannot start. HandleInitialized ends the
 * start and empties the queue, after the install and launch events.
 */
#include "services/attribution/attribution_manager.h"

#include <random>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr const char* kTestEventCodeProperty = "test_event_code";
constexpr const char* kRevenueCurrency = "USD";

/// Not from the game's generator: tracking must not change play.
std::string NewEventId() {
    std::random_device entropy;
    // Padding each 32-bit number to eight digits keeps the id at 32 digits: 255 becomes 000000ff.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

// Pasted keys may carry stray spaces. The blank check in HasCredentialsForCurrentPlatform works on
// the untrimmed text, so the trimming happens only on the way to the client.
AttributionCredentials Trimmed(const AttributionCredentials& credentials) {
    return {Trim(credentials.accessToken), Trim(credentials.appId), Trim(credentials.vendorAppId)};
}

EventParameters CreateMatchProperties(int homeScore, int awayScore, std::string_view competition, bool nationalTeams) {
    return {{"home_score", homeScore},
            {"away_score", awayScore},
            {"competition", std::string(competition)},
            {"national_team_match", nationalTeams}};
}

}  // namespace

AttributionManager::AttributionManager(Node& node, IAttributionClient& client, AttributionSettings settings)
    : Component(node), _client(client), _settings(std::move(settings)) {}

void AttributionManager::OnCreate() {
    // A duplicate returns before it touches Instance or starts the client, so the first manager
    // keeps its state and its queue.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    if (_settings.initializeOnAwake) Initialize();
}

void AttributionManager::OnDestroy() {
    // A duplicate is destroyed too, and without this check it would clear the pointer to the
    // manager that stays.
    if (Instance == this) Instance = nullptr;
}

bool AttributionManager::HasCredentialsForCurrentPlatform() const {
    // Any platform name other than "iOS" falls to the Android keys. One blank value of the three
    // is enough to prevent the start.
    const auto& credentials = Application::GetPlatformName() == "iOS" ? _settings.iOS : _settings.android;
    return !IsBlank(credentials.accessToken) && !IsBlank(credentials.appId) && !IsBlank(credentials.vendorAppId);
}

void AttributionManager::Initialize() {
    // TrackEvent calls this for each event, so a start that is running or done must not begin
    // again. A failed start returns to NotInitialized, which lets the next event try once more.
    if (_state != State::NotInitialized) return;
    if (!HasCredentialsForCurrentPlatform()) {
        Log::Warning(
            "AttributionManager: The tracking client was not initialized because the credentials for the current "
            "platform are incomplete.");
        return;
    }
    // Install and launch tracking are off because HandleInitialized sends both events itself.
    const AttributionConfiguration configuration{.iOS = Trimmed(_settings.iOS),
                                                 .android = Trimmed(_settings.android),
                                                 .trackPurchases = _settings.enablePayTracking,
                                                 .trackInstall = false,
                                                 .trackLaunch = false,
                                                 .logLevel = _settings.logLevel};
    // Set before the client is called, so that events tracked from here on are queued and a
    // further Initialize returns at once.
    _state = State::Initializing;
    _client.Initialize(configuration, Guard(std::bind_front(&AttributionManager::HandleInitialized, this)));
}

void AttributionManager::HandleInitialized(bool success, int errorCode, const std::string& errorMessage) {
    _state = success ? State::Initialized : State::NotInitialized;
    // The queue is taken out whether or not the start succeeded. After a failure the events that
    // waited are therefore dropped, not kept for the next attempt.
    const std::vector<AttributionEvent> pending = std::exchange(_pendingEvents, {});
    if (!success) {
        Log::Error("AttributionManager: Initialization failed with code {}: {}", errorCode, errorMessage);
        return;
    }
    Log::Info("AttributionManager: Initialization complete.");
    // The stored flag limits the install event to the first successful start. A failed start
    // returns above and leaves the flag alone, so a later one still reports the install. Saving at
    // once keeps the flag if the game ends abruptly.
    if (Preferences::GetInt(kInstallAppTrackedKey) == 0) {
        TrackLifecycleEvent(LifecycleEvent::InstallApp);
        Preferences::SetInt(kInstallAppTrackedKey, 1);
        Preferences::Save();
    }
    TrackLifecycleEvent(LifecycleEvent::LaunchApp);
    // Waiting events go last, in order of arrival. A first run with two of them sends install,
    // launch, then those two.
    for (const AttributionEvent& event : pending) _client.Send(event);
}

void AttributionManager::TrackLifecycleEvent(LifecycleEvent kind) {
    _client.Send({.name = _client.GetStandardName(kind), .id = NewEventId()});
}

void AttributionManager::TrackEvent(AttributionEvent event) {
    if (!Instance) {
        Log::Warning("AttributionManager: The event was not tracked because no tracking manager is active.");
        return;
    }
    // Starts the client on demand when initializeOnAwake is off. If the credentials are incomplete
    // the state stays NotInitialized, and the event matches neither branch below and is dropped.
    Instance->Initialize();
    if (Instance->_state == State::Initialized) {
        Instance->_client.Send(event);
    } else if (Instance->_state == State::Initializing) {
        Instance->_pendingEvents.push_back(std::move(event));
    }
}

void AttributionManager::TrackCustomEvent(std::string_view eventName, EventParameters properties) {
    if (Instance && Instance->_settings.enableTestEvents && !IsBlank(Instance->_settings.testEventCode)) {
        // A property of the same name from the caller is removed first, so the event carries the
        // code from the settings exactly once.
        std::erase_if(properties, [](const EventParameter& old) { return old.name == kTestEventCodeProperty; });
        properties.push_back({kTestEventCodeProperty, Trim(Instance->_settings.testEventCode)});
    }
    TrackEvent({.name = std::string(eventName), .properties = std::move(properties), .id = NewEventId()});
}

void AttributionManager::TrackMatchPlayed(int homeScore, int awayScore, std::string_view competition,
                                          bool usesNationalTeams) {
    TrackCustomEvent("match_played", CreateMatchProperties(homeScore, awayScore, competition, usesNationalTeams));
}

void AttributionManager::TrackMatchSimmed(int homeScore, int awayScore, std::string_view competition,
                                          bool usesNationalTeams) {
    TrackCustomEvent("match_simmed", CreateMatchProperties(homeScore, awayScore, competition, usesNationalTeams));
}

void AttributionManager::TrackSeasonCompleted(int season) {
    TrackCustomEvent("season_completed", {{"season", season}});
}

void AttributionManager::TrackPlayerCreated(int nationalityId, int clubId) {
    TrackCustomEvent("player_created", {{"nationality_id", nationalityId}, {"club_id", clubId}});
}

void AttributionManager::TrackGemsSpent(int amount, int remainingBalance) {
    // Zero or a negative amount is not spending and sends nothing.
    if (amount <= 0) return;
    TrackCustomEvent("gems_spent", {{"currency", "GEM"}, {"value", amount}, {"remaining_balance", remainingBalance}});
}

void AttributionManager::TrackRewardedAd(const std::optional<std::string>& rewardType, double value,
                                         const AdSource& source) {
    EventParameters properties = CreateAdProperties("rewarded", value, source);
    // Only a missing reward type becomes "custom"; an empty string is sent as it is.
    properties.push_back({"reward_type", rewardType.value_or("custom")});
    TrackCustomEvent("rewarded_ad", std::move(properties));
}

void AttributionManager::TrackInterstitialAd(double value, const AdSource& source) {
    TrackCustomEvent("interstitial_ad", CreateAdProperties("interstitial", value, source));
}

// Goes straight to TrackEvent, so advert revenue never gets the test code that TrackCustomEvent
// adds. The event has a kind in place of a name.
void AttributionManager::TrackAdRevenue(const std::optional<std::string>& adFormat, double revenue,
                                        const AdSource& source) {
    EventParameters properties = {{"ad_platform", AdPlatform()}};
    // Leaves out what is null, while an empty string counts as known and is sent. With only a
    // network given, the event holds ad_platform, ad_source, currency and value.
    const auto addIfKnown = [&](const char* name, const std::optional<std::string>& text) {
        if (text) properties.push_back({name, *text});
    };
    addIfKnown("ad_source", source.network);
    addIfKnown("ad_format", adFormat);
    addIfKnown("ad_unit_name", source.adUnitId);
    properties.push_back({"currency", kRevenueCurrency});
    properties.push_back({"value", revenue});
    addIfKnown("creative_id", source.creativeId);
    addIfKnown("revenue_precision", source.revenuePrecision);
    TrackEvent({.kind = AttributionEvent::Kind::AdRevenue, .properties = std::move(properties), .id = NewEventId()});
}

std::string AttributionManager::AdPlatform() {
    // Static callers may run with no manager. The empty text does not get out, because TrackEvent
    // then drops the event.
    return Instance ? Instance->_settings.adPlatform : "";
}

// Unlike TrackAdRevenue, this keeps the same eight properties for every advert and fills unknown
// ones with empty text.
EventParameters AttributionManager::CreateAdProperties(std::string adFormat, double value, const AdSource& source) {
    return {{"ad_platform", AdPlatform()},
            {"ad_source", source.network.value_or("")},
            {"ad_format", std::move(adFormat)},
            {"ad_unit_name", source.adUnitId.value_or("")},
            {"creative_id", source.creativeId.value_or("")},
            {"revenue_precision", source.revenuePrecision.value_or("")},
            {"currency", kRevenueCurrency},
            {"value", value}};
}

}  // namespace pitchmoor
