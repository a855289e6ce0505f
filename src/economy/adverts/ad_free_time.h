#pragma once

#include <optional>

#include "engine/core/clock.h"

namespace pitchmoor {

/// One component's copy of the end of the advert-free time, which is kept in the preferences.
class AdFreeTime {
public:
    static constexpr const char* kUntilKey = "ad_free_time_key";
    /// 1 once an advert manager has run on this device.
    static constexpr const char* kStartKey = "ad_free_start_key";

    const std::optional<LocalTime>& Until() const { return _until; }

    void Load();
    /// Replaces the end, even a later one. The preferences are not saved.
    void SetMinutes(int minutes);
    /// Saves the preferences.
    void Clear();

private:
    std::optional<LocalTime> _until;
};

}  // namespace pitchmoor
