/*
 * Keeps the end of the advert-free time as local date and time, stored as text under one key so
 * that each component can load it.
 */
#include "economy/adverts/ad_free_time.h"

#include "engine/io/preferences.h"
#include "engine/text/dates.h"

namespace pitchmoor {

void AdFreeTime::Load() {
    _until = ParseDateTime(Preferences::GetString(kUntilKey));
}

void AdFreeTime::SetMinutes(int minutes) {
    _until = Clock::LocalNow() + std::chrono::minutes(minutes);
    Preferences::SetString(kUntilKey, FormatDateTime(*_until));
}

void AdFreeTime::Clear() {
    _until.reset();
    Preferences::DeleteKey(kUntilKey);
    Preferences::Save();
}

}  // namespace pitchmoor
