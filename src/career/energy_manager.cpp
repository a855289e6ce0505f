/*
 * Keeps the count of energy in the preferences together with the time from which regeneration
 * counts. At start the time spent away is turned into points; from then on a countdown driven by
 * the frame time adds one point whenever it runs out. Saving the count also plans the notification
 * for a full bar anew. While energy is unlimited, a full bar replaces all this on each frame.
 */
#include "career/energy_manager.h"

#include <algorithm>
#include <cmath>

#include "career/announcements.h"
#include "career/tab_container.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/math/scalar.h"
#include "engine/text/dates.h"
#include "services/notifications/push_notification_manager.h"

namespace pitchmoor {
namespace {

constexpr const char* kEnergyKey = "CurrentEnergy";
constexpr const char* kTimeKey = "LastRegenTime";
constexpr const char* kUnlimitedEndKey = "UnlimitedEnd";
constexpr const char* kUnlimitedKey = "UnlimitedEnergy";
constexpr int kEnergyShopTab = 2;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

// Minutes wrap at the hour: 299.9 gives 04:59, and 3725 gives 02:05.
std::string FormatMinutesAndSeconds(float seconds) {
    const int whole = TruncateToInt(seconds);
    return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute % kMinutesPerHour, whole % kSecondsPerMinute);
}

}  // namespace

void EnergyManager::OnStart() {
    // Set first, because UpdateEnergy replaces it only when energy is limited.
    _regenTimer = RegenIntervalSeconds();
    UpdateEnergy();
    UpdateTimerText();
}

void EnergyManager::Update() {
    HasUnlimitedEnergy() ? SetUnlimited() : Regenerate();
}

bool EnergyManager::HasUnlimitedEnergy() const {
    return _settings._unlimited || Preferences::GetInt(kUnlimitedKey) == 1;
}

void EnergyManager::AddEnergy(int amount) {
    _currentEnergy = std::min(SaturatingAdd(_currentEnergy, amount), _settings._maxEnergy);
    SaveEnergy();
    Log::Info("Added {} energy!", amount);
}

// Does not ask whether energy is unlimited: the amount is taken, and the next Update fills the bar
// again.
bool EnergyManager::UseEnergy(int amount) {
    if (_currentEnergy < amount) return false;
    _currentEnergy -= amount;
    Log::Info("New energy amount is {}", _currentEnergy);
    SaveEnergy();
    return true;
}

void EnergyManager::ActivateUnlimitedForHours(std::chrono::seconds duration) {
    const std::string end = FormatDateTime(Clock::LocalNow() + duration);
    Preferences::SetString(kUnlimitedEndKey, end);
    Log::Info("{}", end);
}

void EnergyManager::OpenEnergyShop() {
    OpenScreen(CanvasKey::StoreMenu, TabContainer{kEnergyShopTab});
}

void EnergyManager::UpdateEnergy() {
    // Read before the unlimited case returns, since SaveEnergy writes this time in either mode. A
    // text that does not parse counts as now and yields no offline points.
    _lastRegenTime = ParseDateTime(Preferences::GetString(kTimeKey)).value_or(Clock::LocalNow());
    if (HasUnlimitedEnergy()) return SetUnlimited();
    _currentEnergy = Preferences::GetInt(kEnergyKey, _settings._maxEnergy);
    CalculateOfflineRegen();
}

// With an interval of 600 seconds, 1500 seconds away give 2 points. The timer gets the 300 seconds
// still missing for the third, and the stored time moves on by 1200, so that the 300 seconds
// already waited count again at the next start.
void EnergyManager::CalculateOfflineRegen() {
    // A clock that was set back takes no energy away.
    _lastRegenTime = std::min(_lastRegenTime, Clock::LocalNow());
    const auto elapsed = static_cast<double>((Clock::LocalNow() - _lastRegenTime).count());
    const double interval = RegenIntervalSeconds();
    const int points = FloorToInt(elapsed / interval);

    _currentEnergy = std::min(SaturatingAdd(_currentEnergy, points), _settings._maxEnergy);
    _regenTimer = static_cast<float>(interval - std::fmod(elapsed, interval));
    _lastRegenTime += std::chrono::seconds(std::llround(points * interval));
    SaveEnergy();
}

void EnergyManager::Regenerate() {
    if (_currentEnergy < _settings._maxEnergy) {
        _regenTimer -= Time::DeltaTime();
        if (_regenTimer <= 0) {
            // Set before AddEnergy, which saves it along with the new count.
            _lastRegenTime = Clock::LocalNow();
            _regenTimer = RegenIntervalSeconds();
            AddEnergy(1);
        }
    }
    UpdateTimerText();
}

void EnergyManager::SaveEnergy() {
    Preferences::SetInt(kEnergyKey, _currentEnergy);
    Preferences::SetString(kTimeKey, FormatDateTime(_lastRegenTime));
    ScheduleEnergyFullNotification();
}

void EnergyManager::ScheduleEnergyFullNotification() const {
    PushNotificationManager* notifications = PushNotificationManager::Instance;
    if (!notifications) return;
    // Comes before the check below, so that a bar that is full or unlimited by now leaves no old
    // plan behind.
    notifications->RemovePreviousPlannedNotifications();
    if (HasUnlimitedEnergy() || _currentEnergy >= _settings._maxEnergy) return;

    // Counts whole intervals and ignores how far the current one has run: 22 of 25 at ten minutes
    // each gives 30 minutes.
    const double missing = static_cast<double>(_settings._maxEnergy) - _currentEnergy;
    notifications->SetPushNotification(Localization::Translate("energy_refilled_notification"),
                                       Localization::Translate("energy_refilled_notification_description"),
                                       RoundHalfEven(_settings._regenIntervalMinutes * missing));
}

// Changes memory only; the stored count stays as it was last saved.
void EnergyManager::SetUnlimited() {
    _currentEnergy = _settings._maxEnergy;
    _display = {.energyText = "∞",
                .timerText = Localization::Translate("energy_full"),
                .fill = 1,
                .unlimited = true,
                .showGetMoreButton = false};
}

void EnergyManager::UpdateTimerText() {
    if (HasUnlimitedEnergy()) return;
    const bool full = _currentEnergy >= _settings._maxEnergy;
    // Members not named here return to their defaults, which takes back the unlimited colour and
    // the hidden button of SetUnlimited. The casts avoid integer division: 10 of 25 fills 0.4.
    _display = {.energyText = fmt::format("{} / {}", _currentEnergy, _settings._maxEnergy),
                .timerText = Localization::Translate(full ? "energy_full" : "energy_plusone",
                                                     {{"TIME", FormatMinutesAndSeconds(_regenTimer)}}),
                .fill = static_cast<float>(_currentEnergy) / static_cast<float>(_settings._maxEnergy)};
}

float EnergyManager::RegenIntervalSeconds() const {
    return _settings._regenIntervalMinutes * kSecondsPerMinute;
}

}  // namespace pitchmoor
