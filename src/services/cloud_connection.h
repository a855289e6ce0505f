#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

class IRemoteConfig;

/// The gateway to remote configuration, and the gate of `Analytics`. Its component fetches the remote values when the
/// scene starts; the getters may be called at any time and give the in-code defaults until it is ready.
class CloudConnection : public Component, public Singleton<CloudConnection> {
public:
    static constexpr std::string_view kCreatePlayerFlowParameter = "newplayercreationflow";
    static constexpr std::string_view kLegacyCreatePlayerFlow = "legacy";
    static constexpr std::string_view kStepsCreatePlayerFlow = "steps";
    static constexpr std::string_view kLegacyMatchAIParameter = "legacy_match_ai";
    static constexpr std::string_view kLegacyMatchAIAssignmentKey = "legacy_match_ai_assignment";
    static constexpr std::string_view kAdIntervalSecondsParameter = "forced_ad_interval_seconds";
    static constexpr std::string_view kFirstSessionAdFreeMinutesParameter = "first_session_ad_free_minutes";
    static constexpr std::string_view kReturningSessionAdFreeMinutesParameter = "returning_session_ad_free_minutes";
    static constexpr int kDefaultAdIntervalSeconds = 120;
    static constexpr int kDefaultFirstSessionAdFreeMinutes = 6;
    static constexpr int kDefaultReturningSessionAdFreeMinutes = 3;

    /// Once a run. Who subscribes later reads `IsReady`.
    static inline Signal<> RemoteConfigReady;

    using Component::Component;

    /// True once the remote values are in force, or the fetch has failed and the defaults are.
    static bool IsReady() { return Instance && Instance->_ready; }

    // Adverts
    static int GetAdIntervalSeconds();
    static int GetFirstSessionAdFreeMinutes();
    static int GetReturningSessionAdFreeMinutes();
    static int GetNonNegativeRemoteConfigValue(std::string_view key, std::int64_t fallback);

    // Player creation
    static bool UseNewCreatePlayerFlow();
    static void LogCreatePlayerFlowEvent(std::string_view eventName, std::string_view flow);

    /// The first remote answer holds for the life of the installation.
    static bool UseLegacyMatchAI();
    static bool PersistLegacyMatchAIAssignment();

private:
    void OnCreate() override;
    void InitializeRemoteConfig(IRemoteConfig& service);
    void FetchRemoteConfig(IRemoteConfig& service);
    void HandleActivated();
    void SetRemoteConfigReady();

    bool _ready = false;
};

}  // namespace pitchmoor
