/*
 * Reads typed settings out of text. Each getter passes its own converter to one shared lookup,
 * which tries the service's value, then the in-code default, then the type's zero value. The
 * defaults are kept as text so that the same converters serve both sources. The values read are
 * not cached here, so the next read can already differ once the service puts new ones in force.
 */
#include "services/remote_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/scene.h"
#include "engine/text/strings.h"
#include "services/cloud_connection.h"

namespace pitchmoor {
namespace {

std::optional<std::string> AsText(std::string_view text) {
    return std::string(text);
}

/// A fraction is cut off, and a number too large stops at the limit.
std::optional<std::int64_t> AsLong(std::string_view text) {
    // The integer parse comes first because a double is exact only up to 2^53: 9007199254740993
    // would come back one lower. Other numbers go through the double below, so "3.5" gives 3 and
    // "-3.5" gives -3.
    if (const auto whole = ParseInt64(Trim(text))) return whole;
    const auto number = ParseDouble(Trim(text));
    if (!number) return std::nullopt;
    // 2^63 itself is one past INT64_MAX, and casting a double outside the range is undefined,
    // hence the strict comparison before the cast.
    if (std::abs(*number) < 0x1p63) return static_cast<std::int64_t>(*number);
    return *number > 0 ? INT64_MAX : INT64_MIN;
}

std::optional<float> AsFloat(std::string_view text) {
    const auto number = ParseDouble(Trim(text));
    // Unlike `AsLong`, a number too large is not clamped but counts as no value, so the in-code
    // default answers.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

// Case and surrounding spaces do not matter. A word such as "yes" gives no value rather than
// false, which leaves the decision to the default.
std::optional<bool> AsBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

template <class T>
T Read(std::string_view key, std::optional<T> (*convert)(std::string_view)) {
    const auto* service = Scene::Find<IRemoteConfig>();
    if (const auto text = service ? service->FindValue(key) : std::nullopt) {
        // Text that does not convert falls through to the default: with "abc" in force for the
        // reward division, `GetFloat` still gives 3.5.
        if (const auto value = convert(*text)) return *value;
    }
    const auto& defaults = RemoteConfig::InCodeDefaults();
    const auto fallback = std::ranges::find(defaults, key, &RemoteValue::key);
    return fallback == defaults.end() ? T() : convert(fallback->text).value_or(T());
}

// The text must be readable by the converters above: true becomes "true" and 3.5f becomes "3.5".
template <class T>
RemoteValue Default(std::string_view key, T value) {
    return {std::string(key), fmt::format("{}", value)};
}

}  // namespace

std::string RemoteConfig::GetString(std::string_view key) {
    return Read(key, AsText);
}

std::int64_t RemoteConfig::GetLong(std::string_view key) {
    return Read(key, AsLong);
}

float RemoteConfig::GetFloat(std::string_view key) {
    return Read(key, AsFloat);
}

bool RemoteConfig::GetBool(std::string_view key) {
    return Read(key, AsBool);
}

const std::vector<RemoteValue>& RemoteConfig::InCodeDefaults() {
    using Cloud = CloudConnection;
    static const std::vector<RemoteValue> kDefaults = {
        Default(Cloud::kAdIntervalSecondsParameter, Cloud::kDefaultAdIntervalSeconds),
        Default(Cloud::kFirstSessionAdFreeMinutesParameter, Cloud::kDefaultFirstSessionAdFreeMinutes),
        Default(Cloud::kReturningSessionAdFreeMinutesParameter, Cloud::kDefaultReturningSessionAdFreeMinutes),
        Default(kStarterPackWeek, 8),
        Default(kObjectiveRewardDivision, 3.5f),
        Default("training_salary_cost_curve", "A"),
        Default(Cloud::kCreatePlayerFlowParameter, true),
        Default(Cloud::kLegacyMatchAIParameter, false),
    };
    return kDefaults;
}

}  // namespace pitchmoor
