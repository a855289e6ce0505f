#include "career/balance.h"

#include <cstdlib>
#include <utility>

#include "career/announcements.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "services/analytics.h"
#include "services/attribution/attribution_manager.h"

namespace pitchmoor {
namespace {

int Magnitude(int amount) {
    return Saturate(std::abs(std::int64_t{amount}));
}

void Change(int& balance, std::int64_t amount, BalanceType type) {
    const int old = std::exchange(balance, Saturate(balance + amount));
    Balance::OnBalanceChanged.Raise(old, balance, type);
}

}  // namespace

int Balance::GetBalance(BalanceType type) const {
    return type == BalanceType::Gem ? _cachedGems : type == BalanceType::Money ? _salaryBalance : 0;
}

bool Balance::CheckBalance(BalanceType type, int amount) const {
    if (type == BalanceType::Experience) return true;
    return (type == BalanceType::Gem || type == BalanceType::Money) && GetBalance(type) >= Magnitude(amount);
}

bool Balance::CheckSalaryBalance(int amount) const {
    return CheckBalance(BalanceType::Money, amount);
}

bool Balance::CheckGemBalance(int amount) const {
    if (CheckBalance(BalanceType::Gem, amount)) return true;
    if (auto* listener = Scene::Find<IGemShortageListener>(Inactive::Include)) {
        listener->SetNextDesiredGemCost(Magnitude(amount));
    }
    return false;
}

bool Balance::MakePurchase(BalanceType type, int amount) {
    if (type == BalanceType::Gem) return MakeGemPurchase(Magnitude(amount));
    if (type == BalanceType::Money) MakeSalaryPurchase(amount);
    return true;
}

void Balance::MakeSalaryPurchase(int amount) {
    Change(_salaryBalance, -Magnitude(amount), BalanceType::Money);
}

bool Balance::MakeGemPurchase(int amount, GemsGoWith with) {
    const int old = _cachedGems;
    if (with == GemsGoWith::Preferences) {
        if (!AddToInstallationGems(Saturate(-std::int64_t{amount}))) return false;
    } else {
        if (AnnounceIfGemsCannotBeKept()) return false;
        _gemChange = Saturate(std::int64_t{_gemChange} - amount);
        ShowGems();
    }
    AttributionManager::TrackGemsSpent(Saturate(std::int64_t{old} - _cachedGems), _cachedGems);
    return true;
}

bool Balance::AddToBalance(BalanceType type, int amount) {
    if (type == BalanceType::Money) Change(_salaryBalance, Magnitude(amount), type);
    return type != BalanceType::Gem || AddToInstallationGems(Magnitude(amount));
}

bool Balance::AddToGemBalance(int amount) {
    if (AnnounceIfGemsCannotBeKept()) return false;
    Log::Info("Gems added: {}", amount);
    _gemChange = Saturate(std::int64_t{_gemChange} + amount);
    ShowGems();
    Analytics::LogEvent("gems_earned", {{"amount", amount}});
    return true;
}

bool Balance::AddToInstallationGems(int amount) {
    if (AnnounceIfGemsCannotBeKept()) return false;
    _gems = Saturate(std::int64_t{_gems} + amount);
    ShowGems();
    if (amount > 0) {
        Log::Info("Gems added: {}", amount);
        Analytics::LogEvent("gems_earned", {{"amount", amount}});
    }
    // A write that fails is said as the preferences begin to fail, and these gems go with their next write, as the
    // other half of the change does.
    StoreGems();
    return true;
}

void Balance::RefundGemPurchase(int amount) {
    _gemChange = Saturate(std::int64_t{_gemChange} + amount);
    ShowGems();
}

bool Balance::AddGems(int amount, GemsGoWith with) {
    return with == GemsGoWith::Career ? AddToGemBalance(amount) : AddToInstallationGems(amount);
}

void Balance::AddToSalaryBalance(int amount) {
    _totalEarnedSalary = SaturatingAdd(_totalEarnedSalary, amount);
    Change(_salaryBalance, amount, BalanceType::Money);
    Analytics::LogEvent("money_earned", {{"amount", amount}});
}

void Balance::LoadData(int salary, int totalSalary) {
    _salaryBalance = salary;
    _totalEarnedSalary = totalSalary;
    OnBalanceChanged.Raise(0, salary, BalanceType::Money);
}

void Balance::LoadGems() {
    _gems = Preferences::GetInt(kGemsKey);
    _gemChangeNumber = Preferences::GetInt(kGemChangeKey);
    _retiredThrough = Preferences::GetInt(kRetiredKey);
    _gemChange = 0;
    _carriedNumber = 0;
    _cachedGems = _gems;
    OnBalanceChanged.Raise(_cachedGems, _cachedGems, BalanceType::Gem);
}

Balance Balance::ForSave() const {
    Balance saved = *this;
    saved._gemChangeNumber = SaturatingAdd(_gemChangeNumber, 1);
    return saved;
}

void Balance::KeepGemChange(const Balance& saved) {
    // A save that carries no change leaves the preferences' number as it is, for the next save to carry.
    if (saved._gemChange == 0 || saved._gemChangeNumber != SaturatingAdd(_gemChangeNumber, 1)) return;
    const Balance before = *this;
    _gems = Saturate(std::int64_t{_gems} + saved._gemChange);
    _gemChange = Saturate(std::int64_t{_gemChange} - saved._gemChange);
    _gemChangeNumber = saved._gemChangeNumber;
    // Had they been kept in memory, the next save of the career would carry a change that the preferences on the disk
    // miss; so the change stays the career's, to go with its next save.
    if (!StoreGems()) RevertGems(before);
}

void Balance::TakeOverGemChange(const Balance& saved) {
    // Preferences at a lower number never took it, as when they were read from nothing or from a copy behind.
    if (HasRetired(saved) || saved._gemChangeNumber <= _gemChangeNumber || saved._gemChange == 0 ||
        saved._gemChangeNumber == _carriedNumber)
        return;
    Log::Info("Gems: {} of a saved career were not yet kept with the other gems; they are now.", saved._gemChange);
    const Balance before = *this;
    _gems = Saturate(std::int64_t{_gems} + saved._gemChange);
    _gemChangeNumber = saved._gemChangeNumber;
    if (!StoreGems()) {
        // The career's next save carries them again, under the same number.
        RevertGems(before);
        _gemChange = Saturate(std::int64_t{_gemChange} + saved._gemChange);
        _gemChangeNumber = saved._gemChangeNumber - 1;
        _carriedNumber = saved._gemChangeNumber;
    }
    ShowGems();
}

bool Balance::HasRetired(const Balance& saved) const {
    return _retiredThrough > 0 && saved._gemChangeNumber <= _retiredThrough;
}

bool Balance::KeepRetirement(int reward) {
    const Balance before = *this;
    _gems = Saturate(std::int64_t{_gems} + _gemChange + reward);
    _gemChange = 0;
    // Higher than the number of any change that the career's save may carry.
    _retiredThrough = _gemChangeNumber = SaturatingAdd(_gemChangeNumber, 1);
    if (!StoreGems()) {
        RevertGems(before);
        return false;
    }
    Log::Info("Gems added: {}", reward);
    Analytics::LogEvent("gems_earned", {{"amount", reward}});
    ShowGems();
    return true;
}

bool Balance::StoreGems() {
    Preferences::SetInt(kGemsKey, _gems);
    Preferences::SetInt(kGemChangeKey, _gemChangeNumber);
    if (_retiredThrough > 0) Preferences::SetInt(kRetiredKey, _retiredThrough);
    return Preferences::Save();
}

void Balance::RevertGems(const Balance& before) {
    _gems = before._gems;
    _gemChange = before._gemChange;
    _gemChangeNumber = before._gemChangeNumber;
    _retiredThrough = before._retiredThrough;
    Preferences::SetInt(kGemsKey, _gems);
    Preferences::SetInt(kGemChangeKey, _gemChangeNumber);
    // A write that failed after it put the file in place may have left the new values there, which the next write
    // must take back, every one of them.
    _retiredThrough > 0 ? Preferences::SetInt(kRetiredKey, _retiredThrough) : Preferences::DeleteKey(kRetiredKey);
}

void Balance::ShowGems() {
    const int old = std::exchange(_cachedGems, Saturate(std::int64_t{_gems} + _gemChange));
    if (old != _cachedGems) OnBalanceChanged.Raise(old, _cachedGems, BalanceType::Gem);
}

}  // namespace pitchmoor
