/*
 * Brings the remote values into force in a chain of asynchronous steps started by `OnCreate`:
 * check the dependencies, set the in-code defaults, fetch, activate, raise `RemoteConfigReady`.
 * Each step starts the next from its callback, which keeps them in order. The static getters look
 * at `IsReady` and use built-in answers until the chain has ended. A failed fetch ends it in the
 * ready state too, whereas a missing service or a failed dependency check leaves it unready.
 */
#include "services/cloud_connection.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "services/analytics.h"
#include "services/remote_config.h"

namespace pitchmoor {

int CloudConnection::GetAdIntervalSeconds() {
    return GetNonNegativeRemoteConfigValue(kAdIntervalSecondsParameter, kDefaultAdIntervalSeconds);
}

int CloudConnection::GetFirstSessionAdFreeMinutes() {
    return GetNonNegativeRemoteConfigValue(kFirstSessionAdFreeMinutesParameter, kDefaultFirstSessionAdFreeMinutes);
}

int CloudConnection::GetReturningSessionAdFreeMinutes() {
    return GetNonNegativeRemoteConfigValue(kReturningSessionAdFreeMinutesParameter,
                                           kDefaultReturningSessionAdFreeMinutes);
}

// The lower bound applies to the remote value and the fallback alike: a remote -5 gives 0, a
// fallback of 120 stays 120.
int CloudConnection::GetNonNegativeRemoteConfigValue(std::string_view key, std::int64_t fallback) {
    return std::max(0, Saturate(IsReady() ? RemoteConfig::GetLong(key) : fallback));
}

// Answers true until ready, so the answer can turn false within a run once the remote values are
// in.
bool CloudConnection::UseNewCreatePlayerFlow() {
    return !IsReady() || RemoteConfig::GetBool(kCreatePlayerFlowParameter);
}

void CloudConnection::LogCreatePlayerFlowEvent(std::string_view eventName, std::string_view flow) {
    Analytics::LogEvent(eventName, {{"flow", std::string(flow)}});
}

// A stored assignment wins over the remote value, even before the configuration is ready. With
// neither, the answer is false and nothing is stored, which leaves the assignment open.
bool CloudConnection::UseLegacyMatchAI() {
    if (Preferences::HasKey(kLegacyMatchAIAssignmentKey)) return Preferences::GetInt(kLegacyMatchAIAssignmentKey) == 1;
    return IsReady() && PersistLegacyMatchAIAssignment();
}

// Overwrites whatever is stored, so callers check for the key first.
bool CloudConnection::PersistLegacyMatchAIAssignment() {
    const bool legacy = RemoteConfig::GetBool(kLegacyMatchAIParameter);
    Preferences::SetInt(kLegacyMatchAIAssignmentKey, legacy ? 1 : 0);
    Preferences::Save();
    return legacy;
}

void CloudConnection::OnCreate() {
    auto* service = Scene::Find<IRemoteConfig>();
    if (!service) return;
    service->CheckDependencies(Guard([this, service](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            Log::Error("Could not resolve all dependencies of the service platform: {}", NameOf(status));
            return;
        }
        Log::Info("The service platform is ready, initializing Remote Config.");
        InitializeRemoteConfig(*service);
    }));
}

void CloudConnection::InitializeRemoteConfig(IRemoteConfig& service) {
    service.SetDefaults(RemoteConfig::InCodeDefaults(),
                        Guard([this, &service](const std::string& /*error*/) { FetchRemoteConfig(service); }));
}

void CloudConnection::FetchRemoteConfig(IRemoteConfig& service) {
    const auto fetched = [this, &service](const std::string& error) {
        if (error.empty()) {
            service.Activate(Guard([this](const std::string& /*error*/) { HandleActivated(); }));
        } else {
            Log::Warning("Remote Config fetch failed, using default values.");
            SetRemoteConfigReady();
        }
    };
    // A cache age of zero asks for new values at each start instead of accepting earlier ones.
    service.Fetch(/*maxCacheAge=*/std::chrono::seconds(0), Guard(fetched));
}

void CloudConnection::HandleActivated() {
    Log::Info("Remote Config fetched and activated.");
    SetRemoteConfigReady();
    // A listener of the signal just raised may have stored the assignment already, and that one
    // must stand.
    if (!Preferences::HasKey(kLegacyMatchAIAssignmentKey)) PersistLegacyMatchAIAssignment();
}

void CloudConnection::SetRemoteConfigReady() {
    // Set before the signal, so that listeners calling the getters already get the values in
    // force.
    _ready = true;
    RemoteConfigReady.Raise();
}

}  // namespace pitchmoor
