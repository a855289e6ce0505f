/*
 * Keeps the offers' counters, time stamps and tags in the preferences, and decides from them
 * whether a rule's caps still allow a show. Times are Unix seconds; they and fractional numbers
 * are stored as text and parsed on reading. A daily count is a pair of keys, the day and the
 * number, and is worth nothing once the day has passed. `BeginSession` has to run before
 * `Describe`, because it picks up the previous session's stamp that `Describe` measures from. The
 * playtime still held in memory is added to the stored part whenever a player is described.
 */
#include "economy/offers/offer_counters.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/io/preferences.h"
#include "engine/math/scalar.h"
#include "engine/platform/application.h"
#include "engine/text/dates.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

// These keys name data already stored on devices, so changing one leaves the old value unread and
// starts that counter or tag afresh.
constexpr std::string_view InstallTimeKey = "offer_popup_install_utc";
constexpr std::string_view SessionCountKey = "offer_popup_session_count";
constexpr std::string_view LastSessionKey = "offer_popup_last_session_utc";
constexpr std::string_view PlaytimeKey = "offer_popup_playtime_seconds";
constexpr std::string_view PurchaseCountKey = "offer_popup_purchase_count";
constexpr std::string_view LastPurchaseKey = "offer_popup_last_purchase_utc";
constexpr std::string_view LifetimeSpendKey = "offer_popup_lifetime_spend";
constexpr std::string_view AttributionKey = "offer_popup_attribution";
constexpr std::string_view CountryKey = "offer_popup_country";
constexpr std::string_view RefundKey = "offer_popup_refund_chargeback";
constexpr std::string_view ExperimentKey = "offer_popup_experiment";
constexpr std::string_view GlobalDayKey = "offer_popup_global_day";
constexpr std::string_view GlobalDayCountKey = "offer_popup_global_day_count";

// If the process ends without `SaveSession`, about this much playtime can be lost; a smaller value
// would write the preferences more often.
constexpr double kPlaytimeSaveSeconds = 30;
constexpr int kSecondsPerMinute = 60;
// It is 64 bits wide so that the hours in a rule are multiplied without overflowing an `int`.
constexpr std::int64_t kMinutesPerHour = 60;
constexpr int kSecondsPerDay = 86400;

// A rule with the id "spring" counts its shows under "offer_popup_spring_shows". The history hangs
// on the id alone, so a new version with the same id keeps its counts, and a new id starts without
// any.
std::string RuleKey(const OfferPopupRule& rule, std::string_view suffix) {
    return fmt::format("offer_popup_{}_{}", rule.id, suffix);
}

std::string LastItemPurchaseKey(const std::string& itemId) {
    return "offer_popup_last_purchase_" + itemId;
}

std::string ItemPurchasedKey(const std::string& itemId) {
    return "offer_popup_purchased_" + itemId;
}

std::string ItemSeenKey(const std::string& itemId) {
    return "offer_popup_item_seen_" + itemId;
}

void Increment(std::string_view key) {
    Preferences::SetInt(key, SaturatingAdd(Preferences::GetInt(key), 1));
}

// Text that does not parse as a number counts as 0.
double GetDouble(std::string_view key) {
    return ParseDouble(Preferences::GetString(key)).value_or(0);
}

// Without a format given, fmt writes the shortest text that reads back as the same double, so
// repeated loading and adding loses nothing to rounding in the text.
void SetDouble(std::string_view key, double value) {
    Preferences::SetString(key, fmt::to_string(value));
}

std::int64_t GetTime(std::string_view key) {
    return ParseInt64(Preferences::GetString(key)).value_or(0);
}

void StampTime(std::string_view key) {
    Preferences::SetString(key, std::to_string(Clock::UnixNow()));
}

// Counts full spans of 24 hours, not calendar dates: 86399 seconds apart gives 0 and 172800 gives
// 2. A time that was never set, or one that is not before the later time, gives 0 as well.
int DaysBetween(std::int64_t earlier, std::int64_t later) {
    return earlier > 0 && earlier < later ? Saturate((later - earlier) / kSecondsPerDay) : 0;
}

/// A time that was never stored is within no span, however long.
bool WithinMinutes(std::string_view key, std::int64_t minutes) {
    // The parsed value stays optional here, where `GetTime` would turn a missing time into 0. The
    // far end of the span is excluded: for 60 minutes, a stamp 3599 seconds old is within and one
    // 3600 seconds old is not. Fewer than 1 minute switches the check off.
    const auto time = ParseInt64(Preferences::GetString(key));
    return minutes >= 1 && time && *time > Clock::UnixNow() - minutes * kSecondsPerMinute;
}

std::string UtcDay() {
    return FormatDay(Clock::UtcNow());
}

// A count from another day reads as 0, so nothing has to reset it at midnight UTC.
int GetCountToday(std::string_view dayKey, std::string_view countKey) {
    return Preferences::GetString(dayKey) == UtcDay() ? Preferences::GetInt(countKey) : 0;
}

// The count must be written before the day. With 3 shows stored for yesterday, `GetCountToday`
// gives 0 and 1 is stored; were the day written first, yesterday's 3 would pass for today's and
// become 4.
void CountToday(std::string_view dayKey, std::string_view countKey) {
    Preferences::SetInt(countKey, SaturatingAdd(GetCountToday(dayKey, countKey), 1));
    Preferences::SetString(dayKey, UtcDay());
}

OfferPurchaserState GetPurchaserState() {
    using enum OfferPurchaserState;
    const int purchases = Preferences::GetInt(PurchaseCountKey);
    return purchases == 0 ? NeverPurchased : purchases == 1 ? PurchasedOnce : RepeatBuyer;
}

// A tag set through `SetCountry` wins over the region that the platform reports; a blank one does
// not.
std::string GetCountry() {
    const std::string country = Preferences::GetString(CountryKey);
    return IsBlank(country) ? Application::GetRegion() : country;
}

// A stored number that has no name in the enum, such as 7, is read as `Unknown` and not passed on
// as an invalid value.
OfferAttribution GetAttribution() {
    const auto stored =
        static_cast<OfferAttribution>(Preferences::GetInt(AttributionKey, static_cast<int>(OfferAttribution::Unknown)));
    return NameOf(stored).empty() ? OfferAttribution::Unknown : stored;
}

}  // namespace

void OfferCounters::BeginSession() {
    // Stamped once per installation, since a second stamp would make an old player look new.
    if (!Preferences::HasKey(InstallTimeKey)) StampTime(InstallTimeKey);
    // Has to be read before the stamp below overwrites it, or the gap since the last session would
    // always come out as 0.
    _previousSessionUtc = GetTime(LastSessionKey);
    Increment(SessionCountKey);
    StampTime(LastSessionKey);
    Preferences::Save();
}

// Expects the seconds since the previous call, not a running total, because they are summed.
void OfferCounters::AddPlaytime(double seconds) {
    _sessionPlaytime += seconds;
    if (_sessionPlaytime >= kPlaytimeSaveSeconds) SavePlaytime();
}

void OfferCounters::SavePlaytime() {
    SetDouble(PlaytimeKey, GetDouble(PlaytimeKey) + _sessionPlaytime);
    Preferences::Save();
    // The seconds are now in the stored total; keeping them here would count them twice.
    _sessionPlaytime = 0;
}

void OfferCounters::SaveSession() {
    // Moves the stamp from the start of the session to its latest save, so that the next session
    // measures the player's absence from there. `SavePlaytime` then writes both to storage.
    StampTime(LastSessionKey);
    SavePlaytime();
}

void OfferCounters::Describe(OfferPopupPlayerSnapshot& player, std::int64_t now) const {
    const std::int64_t lastPurchase = GetTime(LastPurchaseKey);
    player.daysSinceInstall = DaysBetween(GetTime(InstallTimeKey), now);
    // Falls back to 1, so a player described before any session was counted is treated as being in
    // the first one.
    player.sessionCount = Preferences::GetInt(SessionCountKey, 1);
    player.firstSession = player.sessionCount < 2;
    // With 600 seconds stored and 15 not yet stored, this gives 615 / 60 = 10.25 minutes.
    player.totalPlaytimeMinutes = (GetDouble(PlaytimeKey) + _sessionPlaytime) / kSecondsPerMinute;
    player.daysSinceLastSession = DaysBetween(_previousSessionUtc, now);
    player.purchaserState = GetPurchaserState();
    // Without a purchase the gap is the largest possible number, not 0, which would look like a
    // purchase made today.
    player.daysSinceLastPurchase = lastPurchase > 0 ? DaysBetween(lastPurchase, now) : std::numeric_limits<int>::max();
    player.lifetimeSpend = GetDouble(LifetimeSpendKey);
    player.country = GetCountry();
    player.attribution = GetAttribution();
    player.refundOrChargeback = Preferences::GetInt(RefundKey) == 1;
}

void OfferCounters::SetAttribution(OfferAttribution attribution) {
    Preferences::SetInt(AttributionKey, static_cast<int>(attribution));
    Preferences::Save();
}

void OfferCounters::SetCountry(const std::string& countryCode) {
    Preferences::SetString(CountryKey, countryCode);
    Preferences::Save();
}

void OfferCounters::SetExperimentGroup(const std::string& group) {
    Preferences::SetString(ExperimentKey, group);
    Preferences::Save();
}

std::string OfferCounters::GetExperimentGroup() {
    return Preferences::GetString(ExperimentKey);
}

void OfferCounters::SetRefundOrChargeback(bool flagged) {
    Preferences::SetInt(RefundKey, flagged ? 1 : 0);
    Preferences::Save();
}

// Keeps the same purchase in two forms: totals over all items, and a flag and a time for this
// item, which `WasPurchased` and `PurchasedSameItemRecently` read. The price is added as a bare
// number, with no currency beside it.
void OfferCounters::RecordPurchase(const std::string& itemId, double price) {
    Increment(PurchaseCountKey);
    StampTime(LastPurchaseKey);
    StampTime(LastItemPurchaseKey(itemId));
    Preferences::SetInt(ItemPurchasedKey(itemId), 1);
    SetDouble(LifetimeSpendKey, GetDouble(LifetimeSpendKey) + price);
    Preferences::Save();
}

void OfferCounters::RecordLifetimeSpendCorrection(double amount) {
    // A negative amount becomes 0. So does a NaN, because `std::max` returns its first argument
    // when the comparison fails.
    SetDouble(LifetimeSpendKey, std::max(0.0, amount));
    Preferences::Save();
}

bool OfferCounters::WasPurchased(const std::string& itemId) {
    return Preferences::GetInt(ItemPurchasedKey(itemId)) == 1;
}

bool OfferCounters::PurchasedSameItemRecently(const OfferPopupRule& rule) {
    // A rule's 24 hours become 1440 minutes; 0 or fewer hours end up below 1 minute, so nothing is
    // excluded.
    return WithinMinutes(LastItemPurchaseKey(rule.content.itemId),
                         rule.player.excludeSameItemPurchaseHours * kMinutesPerHour);
}

// Each show counts against the rule and against the day's total over all rules. It also starts the
// rule's cooldown and marks the item as seen, whichever rule offered it.
void OfferCounters::RecordShow(const OfferPopupRule& rule) {
    Increment(RuleKey(rule, "shows"));
    CountToday(RuleKey(rule, "day"), RuleKey(rule, "day_count"));
    StampTime(RuleKey(rule, "last_show"));
    CountToday(GlobalDayKey, GlobalDayCountKey);
    Preferences::SetInt(ItemSeenKey(rule.content.itemId), 1);
    Preferences::Save();
}

void OfferCounters::RecordDismissal(const OfferPopupRule& rule) {
    Increment(RuleKey(rule, "dismissals"));
    StampTime(RuleKey(rule, "last_dismiss"));
    Preferences::Save();
}

// Every cap has to pass. A maximum is compared with the shows so far: at 2 a day the second show
// passes, as 1 < 2, and the third fails. A maximum of 0 therefore blocks the rule, whereas 0 for
// `dismissalsToRetire` or for a cooldown turns that cap off.
bool OfferCounters::PassesCaps(const OfferPopupRule& rule) {
    const OfferPopupCaps& caps = rule.caps;
    const int showsToday = GetCountToday(RuleKey(rule, "day"), RuleKey(rule, "day_count"));
    const int dismissals = Preferences::GetInt(RuleKey(rule, "dismissals"));
    return (caps.maxShowsEver < 0 || Preferences::GetInt(RuleKey(rule, "shows")) < caps.maxShowsEver) &&
           (caps.maxShowsPerDay < 0 || showsToday < caps.maxShowsPerDay) &&
           (caps.dismissalsToRetire <= 0 || dismissals < caps.dismissalsToRetire) &&
           !WithinMinutes(RuleKey(rule, "last_show"), caps.cooldownMinutes) &&
           !WithinMinutes(RuleKey(rule, "last_dismiss"), caps.maybeLaterCooldownMinutes);
}

int OfferCounters::GetGlobalShowsToday() {
    return GetCountToday(GlobalDayKey, GlobalDayCountKey);
}

bool OfferCounters::WasSeen(const std::string& itemId) {
    return Preferences::GetInt(ItemSeenKey(itemId)) == 1;
}

}  // namespace pitchmoor
