#include "career/balance.h"

#include <cstdlib>
#include <utility>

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

void Balance::MakePurchase(BalanceType type, int amount) {
    if (type == BalanceType::Gem) MakeGemPurchase(Magnitude(amount));
    if (type == BalanceType::Money) MakeSalaryPurchase(amount);
}

void Balance::MakeSalaryPurchase(int amount) {
    Change(_salaryBalance, -Magnitude(amount), BalanceType::Money);
}

void Balance::MakeGemPurchase(int amount) {
    const std::int64_t old = _cachedGems;
    Change(_cachedGems, -std::int64_t{amount}, BalanceType::Gem);
    StoreGems();
    AttributionManager::TrackGemsSpent(Saturate(old - _cachedGems), _cachedGems);
}

void Balance::AddToBalance(BalanceType type, int amount) {
    if (type == BalanceType::Money) Change(_salaryBalance, Magnitude(amount), type);
    if (type == BalanceType::Gem) {
        Change(_cachedGems, Magnitude(amount), type);
        StoreGems();
    }
}

void Balance::AddToGemBalance(int amount) {
    Log::Info("Gems added: {}", amount);
    Change(_cachedGems, amount, BalanceType::Gem);
    Analytics::LogEvent("gems_earned", {{"amount", amount}});
    StoreGems();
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

int Balance::SetCachedCurrency(int value, BalanceType type) {
    if (type != BalanceType::Gem) return -1;
    _cachedGems = value;
    OnBalanceChanged.Raise(value, value, type);
    StoreGems();
    return _cachedGems;
}

void Balance::StoreGems() const {
    Preferences::SetInt(kGemsKey, _cachedGems);
}

}  // namespace pitchmoor
