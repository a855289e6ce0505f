#pragma once

#include "engine/core/signal.h"

namespace pitchmoor {

enum class BalanceType { Money = 0, Gem = 1, Experience = 5 };

/// Hears that the player wanted something that costs more gems than he has.
class IGemShortageListener {
public:
    virtual void SetNextDesiredGemCost(int cost) = 0;

protected:
    ~IGemShortageListener() = default;
};

/// The career's money and the installation's gems. Nothing here checks for funds: ask first.
class Balance {
public:
    static constexpr const char* kGemsKey = "CACHED_GEMS";

    static inline Signal<int /*old*/, int /*new*/, BalanceType> OnBalanceChanged;

    int GetBalance(BalanceType type) const;
    int GetTotalEarnedSalary() const { return _totalEarnedSalary; }

    // These ignore the amount's sign.
    bool CheckBalance(BalanceType type, int amount) const;
    bool CheckSalaryBalance(int amount) const;
    /// Tells the `IGemShortageListener` when the gems do not suffice.
    bool CheckGemBalance(int amount) const;
    void MakePurchase(BalanceType type, int amount);
    void MakeSalaryPurchase(int amount);
    /// Money added this way does not count as earned.
    void AddToBalance(BalanceType type, int amount);

    // These take the amount with its sign.
    void MakeGemPurchase(int amount);
    void AddToGemBalance(int amount);
    void AddToSalaryBalance(int amount);

    void LoadData(int salary, int totalSalary);
    /// Only gems are cached; gives their total, or -1 for another type.
    int SetCachedCurrency(int value, BalanceType type);

    template <class Archive>
    void Fields(Archive& field) {
        field("_salaryBalance", _salaryBalance);
        field("_totalEarnedSalary", _totalEarnedSalary);
        field("_cachedGems", _cachedGems);
    }

private:
    void StoreGems() const;

    int _salaryBalance = 0;
    int _totalEarnedSalary = 0;
    int _cachedGems = 0;
};

}  // namespace pitchmoor
