/*
 * Answers whether an item's gift, deal or offer is open, and when that next changes, by comparing
 * the clock with moments in the preferences. No countdown runs: each call reads both afresh, so
 * the answers survive a restart. A moment of 0 or less means that nothing has begun. Windows and
 * cooldowns exclude their end, so at that very second a window is closed and a gift or deal is
 * ready.
 */
#include "economy/store/store_timers.h"

#include <algorithm>
#include <cmath>

#include "economy/store/store_item_definition.h"
#include "engine/io/preferences.h"

namespace pitchmoor {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;
/// Beyond any real date, and small enough that no sum of damaged values overflows.
constexpr std::int64_t kTimeLimit = std::int64_t{1} << 40;

// Rounds to whole seconds, so 1.5 hours are 5400. The clamp comes before the cast, since a double
// too large for the integer type must not be converted.
std::int64_t HoursToSeconds(double hours) {
    return static_cast<std::int64_t>(std::clamp<double>(std::rint(hours * kSecondsPerHour), -kTimeLimit, kTimeLimit));
}

std::int64_t ReadTime(const std::string& key, std::int64_t fallback = 0) {
    // A missing or unreadable number takes the fallback, and a stored one is clamped, so that
    // adding a length to it cannot overflow.
    return std::clamp(ParseInt64(Preferences::GetString(key)).value_or(fallback), -kTimeLimit, kTimeLimit);
}

void WriteTime(const std::string& key, std::int64_t time) {
    Preferences::SetString(key, std::to_string(time));
}

/// When a gift was claimed, a deal bought or an offer's window began; 0 for never. A moment ahead of the clock reads as
/// now, as it will be once `RewindTimesAhead` has rewound it.
std::int64_t ReadPastTime(const std::string& key, std::int64_t now) {
    return std::min(ReadTime(key), now);
}

/// The end of the cooldown that a gift is in; none when it is ready.
std::optional<std::int64_t> GiftCooldownEnd(const StoreItemDefinition& item) {
    if (!item.IsFreeGift()) return std::nullopt;
    const std::int64_t now = Clock::UnixNow();
    const std::int64_t claimedAt = ReadPastTime(StoreTimers::GiftClaimKeyPrefix + item.Id(), now);
    if (claimedAt <= 0) return std::nullopt;
    const std::int64_t end = StoreTimers::GetGiftReadyAt(item, claimedAt);
    return now < end ? std::optional(end) : std::nullopt;
}

std::optional<std::int64_t> DailyDealCooldownEnd(const StoreItemDefinition& item) {
    const StoreDailyDealSection* deal = item.DailyDeal();
    // A deal without a positive cooldown is ready at all times, even just after a claim.
    if (!deal || deal->CooldownHours <= 0) return std::nullopt;
    const std::int64_t now = Clock::UnixNow();
    const std::int64_t claimedAt = ReadPastTime(StoreTimers::DailyDealClaimKeyPrefix + item.Id(), now);
    if (claimedAt <= 0) return std::nullopt;
    const std::int64_t end = claimedAt + HoursToSeconds(deal->CooldownHours);
    return now < end ? std::optional(end) : std::nullopt;
}

// The first rule that applies wins, even if a later one would change sooner: a running cooldown,
// then a begun offer window, then the timer. The moment returned for a window or timer may already
// have passed.
std::optional<std::int64_t> NextChange(const StoreItemDefinition& item) {
    if (const auto end = GiftCooldownEnd(item)) return end;
    if (const auto end = DailyDealCooldownEnd(item)) return end;
    if (item.HasLimitedVisibility()) {
        const std::int64_t start = StoreTimers::GetOfferStart(item.Id());
        if (start > 0) return start + HoursToSeconds(item.OfferRules()->VisibleForHours);
    }
    if (item.HasTimer() && item.TimerEndUnix() > 0) return item.TimerEndUnix();
    return std::nullopt;
}

}  // namespace

void StoreTimers::EnsureInstallTime() {
    // A stored time is never replaced, as later calls would otherwise restart the count of days.
    if (Preferences::HasKey(InstallTimeKey)) return;
    WriteTime(InstallTimeKey, Clock::UnixNow());
    Preferences::Save();
}

std::int64_t StoreTimers::GetInstallTime() {
    return ReadTime(InstallTimeKey, Clock::UnixNow());
}

double StoreTimers::GetDaysSinceInstall() {
    const std::int64_t installedAt = GetInstallTime();
    // Counts full days only: 36 hours after the install are 1.5 days and give 1.
    return std::max(0.0, std::floor(static_cast<double>(Clock::UnixNow() - installedAt) / kSecondsPerDay));
}

void StoreTimers::RewindTimesAhead(const StoreItemDefinition& item) {
    const std::int64_t now = Clock::UnixNow();
    bool rewound = false;
    for (const std::string* prefix : {&OfferStartKeyPrefix, &GiftClaimKeyPrefix, &DailyDealClaimKeyPrefix}) {
        // An absent moment reads as 0, so it is not ahead and no key is created for it.
        if (ReadTime(*prefix + item.Id()) <= now) continue;
        WriteTime(*prefix + item.Id(), now);
        rewound = true;
    }
    if (rewound) Preferences::Save();
}

bool StoreTimers::StartOfferWindow(const StoreItemDefinition& item, std::int64_t now) {
    // A second visit must not restart a window, so one that has begun is left alone even after it
    // has run out.
    if (!item.HasLimitedVisibility() || GetOfferStart(item.Id()) > 0) return false;
    WriteTime(OfferStartKeyPrefix + item.Id(), now);
    Preferences::Save();
    return true;
}

std::int64_t StoreTimers::GetOfferStart(const std::string& itemId) {
    return ReadPastTime(OfferStartKeyPrefix + itemId, Clock::UnixNow());
}

bool StoreTimers::IsActive(const StoreItemDefinition& item) {
    const std::int64_t now = Clock::UnixNow();
    if (item.HasLimitedVisibility()) {
        const std::int64_t start = GetOfferStart(item.Id());
        // A start of 0 skips this test, which keeps an offer open until its window begins. The
        // timer below still applies.
        if (start > 0 && now >= start + HoursToSeconds(item.OfferRules()->VisibleForHours)) return false;
    }
    return !item.HasTimer() || (now >= item.TimerStartUnix() && now < item.TimerEndUnix());
}

void StoreTimers::SetGiftClaimed(const std::string& itemId, std::int64_t now) {
    WriteTime(GiftClaimKeyPrefix + itemId, now);
}

void StoreTimers::SetDailyDealClaimed(const std::string& itemId, std::int64_t now) {
    WriteTime(DailyDealClaimKeyPrefix + itemId, now);
}

bool StoreTimers::IsGiftReady(const StoreItemDefinition& item) {
    return !GiftCooldownEnd(item);
}

bool StoreTimers::IsDailyDealReady(const StoreItemDefinition& item) {
    return !DailyDealCooldownEnd(item);
}

std::int64_t StoreTimers::GetGiftReadyAt(const StoreItemDefinition& item, std::int64_t claimedAt) {
    const StoreFreeGiftSection* gift = item.FreeGift();
    if (!gift) return claimedAt;
    // A gift with a claim cooldown waits its full length from the claim; the others share a fixed
    // hour of the day in UTC.
    if (gift->UsesClaimCooldown()) return claimedAt + HoursToSeconds(gift->CooldownHours);

    const std::int64_t midnight = claimedAt - claimedAt % kSecondsPerDay;
    const std::int64_t reset = midnight + std::clamp(gift->DailyResetHourUtc, 0, 23) * kSecondsPerHour;
    // A claim at 1000000 falls on the day that began at 950400. A reset hour of 20 gives 1022400,
    // still ahead, so it is used. A reset hour of 12 gives 993600, already past, so a day is
    // added: 1080000. A claim at the very second of the reset also waits for the next day.
    return reset > claimedAt ? reset : reset + kSecondsPerDay;
}

std::optional<std::chrono::seconds> StoreTimers::GetRemainingTime(const StoreItemDefinition& item) {
    const auto change = NextChange(item);
    if (!change) return std::nullopt;
    // Kept at zero for an end that has passed, also between the clock reading in `NextChange` and
    // this one.
    return std::chrono::seconds(std::max<std::int64_t>(0, *change - Clock::UnixNow()));
}

}  // namespace pitchmoor
