#pragma once

#include "engine/core/signal.h"

namespace pitchmoor {

enum class BalanceType { Money = 0, Gem = 1, Experience = 5 };

/// Where the other half of a change of gems is kept: a claim, a card or a purchase in the career's save; a gift, an
/// opening link or a pack in the preferences, beside the gems.
enum class GemsGoWith { Career, Preferences };

/// Hears that the player wanted something that costs more gems than he has.
class IGemShortageListener {
public:
    virtual void SetNextDesiredGemCost(int cost) = 0;

protected:
    ~IGemShortageListener() = default;
};

/// The career's money and the installation's gems. Nothing here checks for funds: ask first.
///
/// The gems live in the preferences and the career in its save, so a change of gems that goes with a change of the
/// career is kept in two files. Such a change stays the career's until the career is saved: the save carries it, as
/// the change numbered one after the last that the preferences hold, and the preferences take it once that save is
/// written. A save whose change the preferences never took, as when they could not be written after it, hands it over
/// when the career is read again. So after any restart a spend is kept with what it bought or not at all, a claim is
/// paid once, and no failure between the two writes takes gems from the player.
class Balance {
public:
    static constexpr const char* kGemsKey = "CACHED_GEMS";
    /// The number of the last change of a career's gems that the preferences hold.
    static constexpr const char* kGemChangeKey = "CAREER_GEM_CHANGE";
    /// Careers saved with a change numbered up to this one have retired and been paid.
    static constexpr const char* kRetiredKey = "RETIRED_THROUGH_CHANGE";

    static inline Signal<int /*old*/, int /*new*/, BalanceType> OnBalanceChanged;

    int GetBalance(BalanceType type) const;
    int GetTotalEarnedSalary() const { return _totalEarnedSalary; }

    // These ignore the amount's sign.
    bool CheckBalance(BalanceType type, int amount) const;
    bool CheckSalaryBalance(int amount) const;
    /// Tells the `IGemShortageListener` when the gems do not suffice.
    bool CheckGemBalance(int amount) const;
    /// Gems go as `MakeGemPurchase` takes them.
    [[nodiscard]] bool MakePurchase(BalanceType type, int amount);
    void MakeSalaryPurchase(int amount);
    /// Money added this way does not count as earned; gems go as `AddToInstallationGems` gives them, and false says
    /// that they were refused.
    bool AddToBalance(BalanceType type, int amount);

    // Every change of gems is refused, and the player told why, while gems cannot be kept: then it gives false and
    // changes nothing, and the caller changes nothing either. These take the amount with its sign.
    /// A change that goes with a change of the career: kept when the career is saved, and never without it. A
    /// purchase of what the preferences keep, as energy, goes `with` them.
    [[nodiscard]] bool MakeGemPurchase(int amount, GemsGoWith with = GemsGoWith::Career);
    [[nodiscard]] bool AddToGemBalance(int amount);
    /// A change whose other half lies in the preferences too, as a gift's, an opening link's or a pack's: kept with
    /// them at their next save.
    [[nodiscard]] bool AddToInstallationGems(int amount);
    /// Gives back a purchase of the running career that was undone before it was kept, as a creation that failed. It
    /// is never refused: it only takes back a change that the career has yet to hand over.
    void RefundGemPurchase(int amount);
    /// Either of the two above.
    [[nodiscard]] bool AddGems(int amount, GemsGoWith with);
    /// The gems as the preferences hold them, without those that the running career has yet to hand over.
    int GetInstallationGems() const { return _gems; }

    void AddToSalaryBalance(int amount);

    void LoadData(int salary, int totalSalary);
    /// Reads the gems and the number of their last change from the preferences.
    void LoadGems();

    // The career's half of the gems. `saved` is the wallet as a save of the career holds it.
    /// The wallet as the career's save holds it: it carries the change of gems that the career has yet to hand over.
    Balance ForSave() const;
    /// After the career that carries `saved` was written, the preferences take its change of gems. When they cannot be
    /// written, the change stays the career's, to go with its next save.
    void KeepGemChange(const Balance& saved);
    /// The change of a saved career that the preferences never took is theirs now; one they hold is not taken again.
    void TakeOverGemChange(const Balance& saved);
    /// True for a saved career that retired and was paid, though its save could not be deleted then.
    bool HasRetired(const Balance& saved) const;
    /// Keeps the reward and every change of the running career in the preferences, and marks the career as retired,
    /// so that its save no longer counts. False, and nothing changed, when the preferences could not be written.
    [[nodiscard]] bool KeepRetirement(int reward);

    template <class Archive>
    void Fields(Archive& field) {
        field("_salaryBalance", _salaryBalance);
        field("_totalEarnedSalary", _totalEarnedSalary);
        field("_cachedGems", _cachedGems);
        field("_gemChangeNumber", _gemChangeNumber);
        field("_gemChange", _gemChange);
    }

private:
    /// Gives the preferences the gems, the number of their last change and the last retired career, and writes them.
    /// False when they could not be written.
    bool StoreGems();
    /// Puts the gems back as they were before a change that the preferences could not keep.
    void RevertGems(const Balance& before);
    void ShowGems();

    int _salaryBalance = 0;
    int _totalEarnedSalary = 0;
    /// The gems shown: those of the preferences and the change of the running career.
    int _cachedGems = 0;
    /// As the preferences hold them.
    int _gems = 0;
    /// The number of the last change that the preferences hold; in a save, that of the change it carries.
    int _gemChangeNumber = 0;
    /// The running career's change, not yet in the preferences; in a save, the change it carries.
    int _gemChange = 0;
    int _retiredThrough = 0;
    /// The number of a saved change that the running career carries again, as the preferences could not take it.
    int _carriedNumber = 0;
};

}  // namespace pitchmoor
