#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace pitchmoor {

/// Whether the platform that carries remote configuration and analytics can run on this device.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

constexpr auto EnumNames(DependencyStatus) {
    using enum DependencyStatus;
    return std::to_array<EnumName<DependencyStatus>>({{Available, "Available"},
                                                      {UnavailableDisabled, "UnavailableDisabled"},
                                                      {UnavailableUpdateRequired, "UnavailableUpdateRequired"},
                                                      {UnavailableOther, "UnavailableOther"}});
}

struct RemoteValue {
    std::string key;
    std::string text;
};

/// The remote-configuration service. Every completion runs on a later frame.
class IRemoteConfig {
public:
    /// The error is empty on success.
    using Completion = std::function<void(const std::string& error)>;

    virtual ~IRemoteConfig() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> completion) = 0;
    /// Adds to the defaults registered before.
    virtual void SetDefaults(const std::vector<RemoteValue>& defaults, Completion completion) = 0;
    /// Asks the server, unless the last answer is younger than `maxCacheAge`.
    virtual void Fetch(std::chrono::seconds maxCacheAge, Completion completion) = 0;
    /// Puts the fetched values in force.
    virtual void Activate(Completion completion) = 0;

    /// The value in force, else the registered default.
    virtual std::optional<std::string> FindValue(std::string_view key) const = 0;
};

/// Typed reads of the scene's `IRemoteConfig`, safe at any time. Where the service has no value of the wanted type, or
/// there is no service, the in-code default answers; without one of those, an empty text, 0 or false.
class RemoteConfig {
public:
    static constexpr std::string_view kStarterPackWeek = "week_to_show_starterpack";
    static constexpr std::string_view kObjectiveRewardDivision = "objective_reward_division";

    static std::string GetString(std::string_view key);
    static std::int64_t GetLong(std::string_view key);
    static float GetFloat(std::string_view key);
    static bool GetBool(std::string_view key);

    static const std::vector<RemoteValue>& InCodeDefaults();
};

}  // namespace pitchmoor
