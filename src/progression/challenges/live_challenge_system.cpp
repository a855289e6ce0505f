/*
 * Runs a set of challenges that is replaced once a day at RefreshHour, local time.
 * InitializeOrRefresh is the centre: Update, saving, loading and the lookups of nearest or
 * claimable challenges go through it, and it draws a new set when the period's seed has changed.
 * Progress is not counted as it happens; the career's counters are noted when a period's set is
 * drawn, and GetProgress subtracts that snapshot from the present value. Claims are marked in the
 * career and on the device, and where the two differ the device decides.
 */
#include "progression/challenges/live_challenge_system.h"

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/save/save_data.h"
#include "career/time_controller.h"
#include "engine/io/preferences.h"
#include "engine/text/localization.h"
#include "progression/challenges/challenge_draw.h"
#include "progression/objectives/objective_manager.h"
#include "services/analytics.h"
#include "shell/notification_bar.h"

namespace pitchmoor {
namespace {

using namespace std::chrono;

constexpr const char* kRefreshedTerm = "notification_livechallenges_refreshed";
// The period whose claims the device keeps, and those claims as one bit for each slot of the set. They outlive the
// career, so that a new one on the same day is not paid the same rewards again.
constexpr const char* kClaimedSeedKey = "live_challenges_claimed_seed";
constexpr const char* kClaimedSlotsKey = "live_challenges_claimed_slots";

local_days GetPeriodStartDay() {
    // Taking the refresh hour off first makes the day begin at that hour: were it 6, five in the
    // morning would still belong to the day before.
    return floor<days>(Clock::LocalNow() - hours(LiveChallengeSystem::RefreshHour));
}

int GetSeedForRefreshPeriod() {
    const year_month_day date(GetPeriodStartDay());
    // Month 3 and day 9 add 309 to the year times 10000, so each day has a number of its own.
    return static_cast<int>(date.year()) * 10000 +
           static_cast<int>(unsigned(date.month()) * 100 + unsigned(date.day()));
}

int GetSlotsClaimedOnDevice(int seed) {
    // Bits recorded for another period belong to another set, so they count as none.
    return Preferences::GetInt(kClaimedSeedKey) == seed ? Preferences::GetInt(kClaimedSlotsKey) : 0;
}

/// The slots that one int has bits for; a day's set is far smaller.
constexpr std::size_t kRecordedSlots = 31;

void RecordClaimsOnDevice(int seed, const std::vector<LiveChallenge>& challenges) {
    // Starts from the bits already recorded, so that new claims are added to them. Claims in slots
    // 0 and 2 give 1 + 4 = 5.
    int slots = GetSlotsClaimedOnDevice(seed);
    for (std::size_t slot = 0; slot < std::min(challenges.size(), kRecordedSlots); ++slot) {
        if (challenges[slot].GetClaimedStatus()) slots |= 1 << slot;
    }
    Preferences::SetInt(kClaimedSeedKey, seed);
    Preferences::SetInt(kClaimedSlotsKey, slots);
}

/// Marks as claimed what the device says was claimed in this period, by this career or an earlier one, and only that:
/// the gems of a claim lie beside its mark, so a claim that the career kept without them was never paid. Whether any
/// changed.
bool TakeOverClaimsOnDevice(int seed, std::vector<LiveChallenge>& challenges) {
    bool changed = false;
    const int claimed = GetSlotsClaimedOnDevice(seed);
    for (std::size_t slot = 0; slot < std::min(challenges.size(), kRecordedSlots); ++slot) {
        const bool onDevice = (claimed >> slot & 1) != 0;
        if (onDevice == challenges[slot].GetClaimedStatus()) continue;
        onDevice ? challenges[slot].ClaimChallenge() : challenges[slot].UnclaimChallenge();
        changed = true;
    }
    return changed;
}

int GetOverallRating() {
    return GameManager::Instance->GetMyPlayer()->GetPlayerStats().GetAverageRating();
}

int GetWeeklySalary() {
    // At least 1, because NormalizeSalaryChallenges divides by it.
    return std::max(1, GameManager::Instance->GetContract().GetSalary(GameManager::Instance->GetCaptaincyStatus()));
}

// Snapshots and GetProgress both read through here, so a type's value must keep the same meaning
// for a whole period, or the difference between the two is worthless.
int ReadCounter(ChallengeType type) {
    GameManager& career = *GameManager::Instance;
    switch (type) {
        using enum ChallengeType;
        case Goals: return career.GetRecord().GetTotalGoals();
        case Assists: return career.GetRecord().GetTotalAssists();
        case Games: return career.GetRecord().GetTotalGames();
        case RatingIncreased: return GetOverallRating();
        case Trophies: return career.GetRecord().GetTotalTrophies();
        case GoldenBall:
            return static_cast<int>(
                std::ranges::count(career.GetTrophyCabinet(), PersonalPrize::GoldenBall, &Trophy::GetPersonalPrize));
        case SeasonsPlayed: return static_cast<int>(career.GetSeasons().size());
        case Training: return career.GetSkillsTrainedAmount();
        case MoneyEarned: return career.GetBalance().GetTotalEarnedSalary();
    }
    return 0;
}

}  // namespace

void LiveChallengeSystem::InitializeOrRefresh() {
    if (!GameManager::Instance || !GameManager::Instance->GetMyPlayer()) return;

    const int seed = GetSeedForRefreshPeriod();
    // The exchanges store the new state at once and hand back the old, which the decisions below
    // are based on.
    const bool hadSet = std::exchange(_isInitialized, true);
    const bool isNewPeriod = std::exchange(_currentSeed, seed) != seed;
    // A set that is missing within the same period is drawn again but measured against the old
    // snapshots, so the progress made so far is kept.
    const bool needsSnapshots = isNewPeriod || _liveChallengeStats.empty();
    if (!needsSnapshots && !_currentChallenges.empty()) {
        // A set saved before a claim whose save then failed.
        if (TakeOverClaimsOnDevice(seed, _currentChallenges)) OnChallengeStateChanged.Raise();
        return;
    }

    _currentChallenges = GenerateChallengesWithSeed(seed, GetOverallRating(), GetWeeklySalary());
    TakeOverClaimsOnDevice(seed, _currentChallenges);
    if (needsSnapshots) {
        ResetCurrentStats();
        // The types in a set all differ, so one snapshot for each type is enough.
        for (const LiveChallenge& challenge : _currentChallenges) ResetChallengeStats(challenge.GetChallengeType());
    }
    ScheduleRefreshNotifications();
    OnChallengeStateChanged.Raise();
    // A career's first set is not announced as a refresh, since it replaces nothing.
    if (hadSet && isNewPeriod && NotificationBar::Instance) {
        NotificationBar::Instance->ShowNotification(
            Localization::TranslateOr(kRefreshedTerm, "Live challenges refreshed"));
    }
}

LocalTime LiveChallengeSystem::GetNextRefreshTime() {
    return GetPeriodStartDay() + days(1) + hours(RefreshHour);
}

int LiveChallengeSystem::GetProgress(const LiveChallenge& challenge) const {
    const auto snapshot =
        std::ranges::find(_liveChallengeStats, challenge.GetChallengeType(), &LiveChallengeStat::_type);
    if (snapshot == _liveChallengeStats.end()) return 0;
    // With 40 goals at the snapshot and 43 now, progress is 3. Should a counter fall below its
    // snapshot, progress stays at 0.
    return std::max(0, Saturate(std::int64_t{ReadCounter(snapshot->_type)} - snapshot->_amount));
}

bool LiveChallengeSystem::HasUnclaimedCompletedChallenge() {
    InitializeOrRefresh();
    return IsAnyClaimable();
}

std::vector<LiveChallenge> LiveChallengeSystem::GetNearestChallenges(int count) {
    InitializeOrRefresh();
    // A copy is sorted, because the order of _currentChallenges has to hold: Claim and the
    // device's bits address a challenge by its slot.
    std::vector<LiveChallenge> open = _currentChallenges;
    std::erase_if(open, [](const LiveChallenge& challenge) { return challenge.GetClaimedStatus(); });
    std::ranges::stable_sort(open, {}, [this](const LiveChallenge& challenge) {
        const int progress = GetProgress(challenge);
        const float share =
            Clamp01(static_cast<float>(progress) / static_cast<float>(std::max(1, challenge.GetAmount())));
        // The negated share puts the fullest first, so 3 of 4 comes before 5 of 10. Equal shares
        // go by what is left, so 1 of 2 also comes before 5 of 10, and full ties keep the order of
        // the set.
        return std::pair(-share, SaturatingAdd(challenge.GetAmount(), -progress));
    });
    open.resize(Clamp<std::ptrdiff_t>(count, 0, std::ssize(open)));
    return open;
}

std::optional<LiveChallenge> LiveChallengeSystem::GetNearestChallenge() {
    const std::vector<LiveChallenge> nearest = GetNearestChallenges(1);
    return nearest.empty() ? std::nullopt : std::optional(nearest.front());
}

void LiveChallengeSystem::Claim(int index) {
    if (index >= std::ssize(_currentChallenges)) return;
    LiveChallenge& challenge = _currentChallenges[index];
    if (challenge.GetClaimedStatus() || !CheckIfComplete(challenge)) return;
    // The device keeps the claim, for this career and the next, so the gems go with it, in the same write.
    if (AnnounceIfGemsCannotBeKept()) return;
    // The mark has to be set before the claims are recorded, as the bits are read from the
    // challenges. Listeners are told last, when the gems have been added.
    challenge.ClaimChallenge();
    RecordClaimsOnDevice(_currentSeed, _currentChallenges);
    static_cast<void>(GameManager::Instance->GetBalance().AddToInstallationGems(challenge.GetRewardAmount()));
    Analytics::LogEventUngated("live_challenge_completed");
    SaveAfterClaim();
    OnChallengeStateChanged.Raise();
}

void LiveChallengeSystem::ResetChallengeStats(ChallengeType type) {
    // The old snapshot must go, since GetProgress takes the first one it finds for a type.
    std::erase_if(_liveChallengeStats, [type](const LiveChallengeStat& stat) { return stat._type == type; });
    _liveChallengeStats.push_back({type, ReadCounter(type)});
}

void LiveChallengeSystem::LoadData(std::vector<LiveChallengeStat> stats, int seed,
                                   std::vector<LiveChallenge> challenges) {
    _liveChallengeStats = std::move(stats);
    _currentSeed = seed;
    _currentChallenges = std::move(challenges);
    NormalizeSalaryChallenges(_currentChallenges, GetWeeklySalary());
    // True when the save held snapshots and a period, so that a set which ran out in the meantime
    // is announced as refreshed.
    _isInitialized = !_liveChallengeStats.empty() && seed != 0;
    InitializeOrRefresh();
}

void LiveChallengeSystem::ScheduleRefreshNotifications() {
    if (!PushNotificationManager::Instance) return;
    PushNotificationManager::Instance->ScheduleLiveChallengeRefreshNotifications(
        Localization::Translate("Live challenges"),
        Localization::TranslateOr(kRefreshedTerm, "New live challenges are available."), GetNextRefreshTime(),
        NotificationDaysAhead);
}

void LiveChallengeSystem::OnCreate() {
    Listen(TimeController::OnAdvance, this, &LiveChallengeSystem::CheckLiveChallenges);
}

void LiveChallengeSystem::Update() {
    // At most one check per second of real time, which is enough to catch a period that ends while
    // the game stays open.
    if (Time::RealNow() < _nextRefreshCheck) return;
    _nextRefreshCheck = Time::RealNow() + 1;
    InitializeOrRefresh();
}

bool LiveChallengeSystem::IsAnyClaimable() const {
    return std::ranges::any_of(_currentChallenges, [this](const auto& challenge) {
        return !challenge.GetClaimedStatus() && CheckIfComplete(challenge);
    });
}

// Speaks up on every advance while a finished challenge is unclaimed, not just on the one that
// finished it.
void LiveChallengeSystem::CheckLiveChallenges() {
    if (!IsAnyClaimable()) return;
    OnChallengeStateChanged.Raise();
    AnnounceInToast("notification_livechallenge_completed");
}

void LiveChallengeSystem::WriteTo(SaveData& save) {
    // Refreshing first keeps a set whose period has ended out of the save.
    InitializeOrRefresh();
    save.LiveChallenges = _currentChallenges;
    save.LiveChallengeStats = _liveChallengeStats;
    save.LiveChallengeSeed = _currentSeed;
}

void LiveChallengeSystem::RestoreFrom(SaveData& save) {
    LoadData(std::move(save.LiveChallengeStats), save.LiveChallengeSeed, std::move(save.LiveChallenges));
}

void LiveChallengeSystem::ResetForNewCareer() {
    _currentChallenges.clear();
    ResetCurrentStats();
    // No period has the seed 0, so the next refresh draws a set, and with _isInitialized false it
    // does so without a message. The device's claims stay and are marked in that set.
    _currentSeed = 0;
    _isInitialized = false;
}

}  // namespace pitchmoor
