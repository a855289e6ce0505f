/*
 * Plays the remote service with three sets of values. A fetch fills only `_fetched`, activation
 * copies that to `_active`, and lookups search `_active` before `_defaults`. New values therefore
 * stay invisible until `Activate` has answered.
 */
#include "services/local_remote_config.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_fields.h"

namespace pitchmoor {

void LocalRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> completion) {
    AnswerLater([this, completion] { completion(_status); });
}

void LocalRemoteConfig::SetDefaults(const std::vector<RemoteValue>& defaults, Completion completion) {
    // Merges into the earlier defaults: a repeated key takes the new text, and keys not named here
    // stay.
    for (const auto& [key, text] : defaults) _defaults[key] = text;
    AnswerLater([completion] { completion({}); });
}

void LocalRemoteConfig::Fetch(std::chrono::seconds maxCacheAge, Completion completion) {
    AnswerLater([this, maxCacheAge, completion] { completion(Refresh(maxCacheAge)); });
}

void LocalRemoteConfig::Activate(Completion completion) {
    AnswerLater([this, completion] {
        // Replaces the whole set, so a key that has gone from the server falls back to its
        // default.
        _active = _fetched;
        completion({});
    });
}

std::optional<std::string> LocalRemoteConfig::FindValue(std::string_view key) const {
    for (const Values* values : {&_active, &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return std::nullopt;
}

std::string LocalRemoteConfig::Refresh(std::chrono::seconds maxCacheAge) {
    // With a maximum age of 60, a fetch 10 seconds after the last successful one reads nothing and
    // reports no error. With 0 the file is read each time.
    if (_fetchTime && std::chrono::duration<double>(Time::RealNow() - *_fetchTime) < maxCacheAge) return {};
    try {
        // If reading throws, both the earlier values and their time stay as they were.
        _fetched = ReadServer();
        _fetchTime = Time::RealNow();
        return {};
    } catch (const DataError& error) {
        Log::Warning("LocalRemoteConfig: {}", error.what());
        return error.what();
    }
}

LocalRemoteConfig::Values LocalRemoteConfig::ReadServer() {
    std::map<std::string, Json> entries;
    if (const auto text = Files::Read(kFileName)) ReadJson(ParseJson(*text, kFileName), entries, kFileName);

    Values values;
    for (const auto& [key, json] : entries) {
        // A null counts as absent, which lets the default show through. Strings are stored without
        // their quotes.
        if (!json.is_null()) values[key] = json.is_string() ? json.get<std::string>() : ToText(json);
    }
    return values;
}

}  // namespace pitchmoor
