/*
 * Holds the terms of a contract and a signed transfer that carries its own copy of such terms.
 * Salary and match bonuses pass through `Pay`, which applies the captain's factor at the moment of
 * asking, so the stored amounts stay those of an ordinary player. Both types list their members in
 * `Fields` for an archive to visit.
 */
#pragma once

#include "engine/math/scalar.h"

namespace pitchmoor {

/// The terms the user plays under. A contract never ends: once its years are used up it runs month to month.
class Contract {
public:
    // Zero years make a default contract month to month, with no pay.
    Contract() = default;
    Contract(int years, int salary, int goalBonus, int assistBonus, int signingBonus, int captaincyMultiplier)
        : _yearsLeftOnContract(years),
          _baseSalary(salary),
          _goalBonus(goalBonus),
          _assistBonus(assistBonus),
          _signingBonus(signingBonus),
          _captaincyMultiplier(captaincyMultiplier) {}

    int GetYearsOnContract() const { return _yearsLeftOnContract; }
    bool IsMonthToMonthContract() const { return _yearsLeftOnContract <= 0; }
    // May go below 0: a contract at 0 years moves to -1 and still counts as month to month.
    void SubtractYear() { --_yearsLeftOnContract; }
    void SetNoClubAtEndOfContract() {}

    /// Per week.
    int GetSalary(bool captain) const { return Pay(_baseSalary, captain); }
    int GetGoalBonus(bool captain) const { return Pay(_goalBonus, captain); }
    int GetAssistBonus(bool captain) const { return Pay(_assistBonus, captain); }
    // Given as stored; the captain's factor is not applied.
    int GetSigningBonus() const { return _signingBonus; }
    /// The factor on a captain's salary and bonuses.
    int GetCaptaincyBonus() const { return _captaincyMultiplier; }

    // Compares the years left too, so two contracts with equal pay differ once a year has been
    // subtracted from one.
    bool operator==(const Contract&) const = default;

    // A new member must be listed here as well, or no archive sees it.
    template <class Archive>
    void Fields(Archive& field) {
        field("_yearsLeftOnContract", _yearsLeftOnContract);
        field("_baseSalary", _baseSalary);
        field("_goalBonus", _goalBonus);
        field("_assistBonus", _assistBonus);
        field("_signingBonus", _signingBonus);
        field("_captaincyMultiplier", _captaincyMultiplier);
    }

private:
    int Pay(int amount, bool captain) const {
        // Multiplied in 64 bits, as 1,500,000,000 times 2 would overflow an int, and then brought
        // back into range. A base of 1,000 with a factor of 2 gives a captain 2,000 and anyone
        // else 1,000.
        return captain ? Saturate(std::int64_t{amount} * _captaincyMultiplier) : amount;
    }

    int _yearsLeftOnContract = 0;
    int _baseSalary = 0;
    int _goalBonus = 0;
    int _assistBonus = 0;
    int _signingBonus = 0;
    int _captaincyMultiplier = 0;
};

/// A signed move that waits for the next transfer window.
class FutureTransfer {
public:
    FutureTransfer() = default;
    FutureTransfer(int clubID, const Contract& contract, int transferSum)
        : _transferSet(true), _clubID(clubID), _contract(contract), _transferSum(transferSum) {}

    bool GetFutureTransferStatus() const { return _transferSet; }
    // Clears only the flag: club, contract and sum keep their old values, so ask
    // `GetFutureTransferStatus` before using them.
    void ResetFutureTransfer() { _transferSet = false; }

    int GetClubID() const { return _clubID; }
    const Contract& GetContract() const { return _contract; }
    int GetTransferSum() const { return _transferSum; }

    template <class Archive>
    void Fields(Archive& field) {
        field("_transferSet", _transferSet);
        field("_clubID", _clubID);
        field("_contract", _contract);
        field("_transferSum", _transferSum);
    }

private:
    bool _transferSet = false;
    int _clubID = -1;
    Contract _contract;
    int _transferSum = 0;
};

}  // namespace pitchmoor
