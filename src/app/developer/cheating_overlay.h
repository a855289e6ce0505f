#pragma once

#include "career/balance.h"
#include "competitions/result_override.h"
#include "engine/canvas/element.h"

namespace pitchmoor {

class SheetView;

/// The developer's panel: currency, attributes, an award ceremony, and the result of the user's next match. A tab on
/// the right edge, or F1, opens it.
class CheatingOverlay : public Component, public IResultOverride {
public:
    enum class ForcedMatchResult { None, Loss, Draw, Win };

    explicit CheatingOverlay(Node& node);

    void Add100Gems() { AddToBalance(BalanceType::Gem, 100); }
    void Add1000Gems() { AddToBalance(BalanceType::Gem, 1000); }
    void Add100000Money() { AddToBalance(BalanceType::Money, 100000); }
    void AddToBalance(BalanceType balanceType, int amount);
    void AddFiveToEveryStat();
    static void SaveChanges();

    void ForceNextLoss() { Force(ForcedMatchResult::Loss); }
    void ForceNextDraw() { Force(ForcedMatchResult::Draw); }
    void ForceNextWin() { Force(ForcedMatchResult::Win); }

    /// Only ever adds goals. It decides the match, not the tie, and waits for a fixture of the user's team.
    bool TryApplyForcedResult(const PlayableFixtureContext& context, int& homeGoals, int& awayGoals,
                              int& winnerClubId) override;
    /// -1 where the score decides no tie, as in a league, a group or a first leg; the existing winner when the sides
    /// are level.
    static int ResolveWinnerClubId(const PlayableFixtureContext& context, int homeGoals, int awayGoals,
                                   int existingWinnerClubId);

private:
    Element Cheat(const char* name, void (CheatingOverlay::*action)());
    void HoldCeremony();
    void Force(ForcedMatchResult result);

    SheetView* _panel = nullptr;
    Widget* _lossButton = nullptr;
    Widget* _drawButton = nullptr;
    Widget* _winButton = nullptr;
    ForcedMatchResult _forcedMatchResult = ForcedMatchResult::None;
};

}  // namespace pitchmoor
