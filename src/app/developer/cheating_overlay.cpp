/*
 * Mounts a tab and a sheet of cheat buttons and carries out what the buttons ask. Currency and
 * stat cheats change the loaded career at once and then save. The next-match buttons only store a
 * `ForcedMatchResult`, which waits until `TryApplyForcedResult` is handed a fixture of the user's
 * team, raises the score there and clears itself. The stored result changes only in `Force`, which
 * keeps the selected button in step with it.
 */
#include "app/developer/cheating_overlay.h"

#include <algorithm>

#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "competitions/playable_fixture_context.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "progression/awards/prize_ceremony.h"
#include "shell/kit/sheet.h"
#include "world/club.h"

namespace pitchmoor {

using namespace Theme;

CheatingOverlay::CheatingOverlay(Node& node) : Component(node) {
    using Self = CheatingOverlay;
    // The tab fits in the margin, where it covers nothing.
    Mount(node,
          Stack(Tappable("cheats", Icon("bug_report", kInk, kSmall.format.size))
                    .Size(kMargin, kTouchSize)
                    .Centered()
                    .Fill(kGold)
                    .Radius(kSmallGap)
                    .Overlay(Align::End, Align::Center)
                    .Shortcut("F1")
                    .OnClick([this] { _panel->Open(); }),
                Sheet("cheats", Term("cheat_title"),
                      Grid(2, Cheat("cheat_100_gems", &Self::Add100Gems), Cheat("cheat_1000_gems", &Self::Add1000Gems),
                           Cheat("cheat_money", &Self::Add100000Money), Cheat("cheat_stats", &Self::AddFiveToEveryStat))
                          .Gap(kSmallGap),
                      Cheat("cheat_ceremony", &Self::HoldCeremony), Label(Term("cheat_next_match"), kLabel),
                      Grid(3, Cheat("cheat_loss", &Self::ForceNextLoss).Ref(_lossButton),
                           Cheat("cheat_draw", &Self::ForceNextDraw).Ref(_drawButton),
                           Cheat("cheat_win", &Self::ForceNextWin).Ref(_winButton))
                          .Gap(kSmallGap))
                    .Ref(_panel))
              .OnLayer(Layer::FullScreen));
}

/// The button's name is also its term.
Element CheatingOverlay::Cheat(const char* name, void (CheatingOverlay::*action)()) {
    return SecondaryButton(name, Term(name)).OnClick([this, action] { (this->*action)(); });
}

void CheatingOverlay::AddToBalance(BalanceType balanceType, int amount) {
    if (!GameManager::Instance) return Log::Warning("CheatingOverlay: Cannot add currency because no game is loaded.");
    // Nothing is saved unless the balance answers that it took the amount.
    if (GameManager::Instance->GetBalance().AddToBalance(balanceType, amount)) SaveChanges();
}

void CheatingOverlay::AddFiveToEveryStat() {
    Player* user = FindUserPlayer();
    if (!user) return Log::Warning("CheatingOverlay: Cannot add stats because no player is loaded.");
    // Every stat goes through `UpgradeStat` with 5 points, and one save after the loop covers them
    // all.
    for (const auto& stat : EnumNames(PlayerStatType{})) user->GetPlayerStats().UpgradeStat(stat.value, 5);
    SaveChanges();
}

void CheatingOverlay::HoldCeremony() {
    // The sheet closes first, whether or not the scene has a `PrizeCeremony` to open.
    _panel->Close();
    if (PrizeCeremony::Instance) PrizeCeremony::Instance->DebugOpenSelectedAwardNow();
}

void CheatingOverlay::SaveChanges() {
    // The preferences are written even when the scene has no `SaveManager`.
    Preferences::Save();
    if (auto* saves = Scene::Find<SaveManager>()) saves->SaveData(/*showNotification=*/false);
}

// Serves to clear as well: `None` matches none of the three buttons, so all of them lose their
// selection. The buttons must have been mounted by then.
void CheatingOverlay::Force(ForcedMatchResult result) {
    _forcedMatchResult = result;
    SetSelected(*_lossButton, result == ForcedMatchResult::Loss);
    SetSelected(*_drawButton, result == ForcedMatchResult::Draw);
    SetSelected(*_winButton, result == ForcedMatchResult::Win);
}

// Returns true only when it has set the score. Each early return leaves the goals, the winner and
// the stored result untouched, so the cheat is still pending for a later fixture.
bool CheatingOverlay::TryApplyForcedResult(const PlayableFixtureContext& context, int& homeGoals, int& awayGoals,
                                           int& winnerClubId) {
    if (_forcedMatchResult == ForcedMatchResult::None || !GameManager::Instance) return false;
    // The user can have a club and a national team, so the fixture decides which of them is
    // compared with its two sides.
    const auto team = GameManager::Instance->GetPlayingTeam(context.UsesNationalTeams());
    if (!team) return false;
    const bool atHome = team->GetClubID() == context.GetFixture().GetHomeClubId();
    if (!atHome && team->GetClubID() != context.GetFixture().GetAwayClubId()) return false;

    // References to the caller's goals, so the switch can think in own and other while it writes
    // the home and away scores.
    int& own = atHome ? homeGoals : awayGoals;
    int& other = atHome ? awayGoals : homeGoals;
    // Only the side that falls short is raised. From 1-3 in the user's view, a win gives 4-3, a
    // draw 3-3, and a loss stays 1-3. `None` has already returned above, so `default` is the draw.
    switch (_forcedMatchResult) {
        case ForcedMatchResult::Win: own = std::max(own, other + 1); break;
        case ForcedMatchResult::Loss: other = std::max(other, own + 1); break;
        default: own = other = std::max(own, other);
    }
    // Has to follow the switch, since the winner is worked out from the changed goals.
    winnerClubId = ResolveWinnerClubId(context, homeGoals, awayGoals, winnerClubId);
    Force(ForcedMatchResult::None);
    return true;
}

int CheatingOverlay::ResolveWinnerClubId(const PlayableFixtureContext& context, int homeGoals, int awayGoals,
                                         int existingWinnerClubId) {
    if (!context.IsKnockoutDecider()) return kUndecidedClub;
    // The sides swap between the legs, so the linked fixture's away goals belong to today's home
    // club. After a 2-0 first leg, a 1-0 home win makes 1-2 over both, and today's away club is
    // the winner.
    if (context.IsSecondLeg()) {
        homeGoals += context.GetLinkedFixture()->GetAwayGoals();
        awayGoals += context.GetLinkedFixture()->GetHomeGoals();
    }
    if (homeGoals == awayGoals) return existingWinnerClubId;
    return homeGoals > awayGoals ? context.GetFixture().GetHomeClubId() : context.GetFixture().GetAwayClubId();
}

}  // namespace pitchmoor
