/*
 * Turns authored date fields into a checked UTC time, with the epoch standing in for an invalid
 * one when seconds are wanted.
 */
#include "economy/store/store_item_sections.h"

#include "engine/text/dates.h"

namespace pitchmoor {

std::optional<UtcTime> SerializableUtcDateTime::TryGetDateTime() const {
    return MakeUtcTime(year, month, day, hour, minute, second);
}

std::int64_t SerializableUtcDateTime::ToUnixSeconds() const {
    return TryGetDateTime().value_or(UtcTime{}).time_since_epoch().count();
}

}  // namespace pitchmoor
