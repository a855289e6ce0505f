/*
 * Carries out what the player signs. A contract with his own club extends the present one; any
 * other becomes a transfer, which happens at once or is kept until a window opens. Both ways end
 * in StartContract, which pays the signing bonus. The weekly cooldown, the end of a contract and
 * the list of interested clubs are handled here as well.
 */
#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "career/time_controller.h"
#include "engine/text/formats.h"
#include "services/analytics.h"
#include "world/club.h"

namespace pitchmoor {
namespace {

constexpr int kNoClub = -1;
constexpr int kCooldownAfterMove = 10;
constexpr int kMaxCooldown = 20;
/// A shorter interest would be gone before he could act on it.
constexpr int kShortestInterest = 2;

}  // namespace

void GameManager::SignContract(const Club& club, const Contract& newContract, int transferSum) {
    if (!_myPlayer) return;
    const int clubID = club.GetClubID();
    Analytics::LogEvent("new_contract_signed", {{"clubID", clubID}});

    if (clubID != _myPlayer->GetCurrentClubID()) {
        SignTransfer({clubID, newContract, transferSum});
    } else if (!ExtendContract(newContract)) {
        // A refused extension has changed nothing, so nothing is saved.
        return;
    }
    if (SaveManager::Instance) SaveManager::Instance->SaveData(/*showNotification=*/true);
}

// A pending move to another club blocks the extension. A pending departure to no club does not: it
// is dropped, and he stays.
bool GameManager::ExtendContract(const Contract& newContract) {
    if (const int pendingClub = GetFutureTransfer().GetClubID(); HasFutureTransfer() && pendingClub != kNoClub) {
        AnnounceInToast("notification_alreadysignedcontract", {{"CLUB", GetClubNameById(pendingClub)}});
        return false;
    }
    _employment.futureTransfer.ResetFutureTransfer();
    StartContract(newContract);
    AnnounceInNewspaper(NewsType::signing, "newspaper_extension_title", "newspaper_extension_subtitle");
    return true;
}

void GameManager::SignTransfer(const FutureTransfer& transfer) {
    if (TimeController::Instance->CheckTransferWindow() || !HasClub()) {
        _standing.ResetFanApproval();
        JoinClub(transfer);
    } else {
        // Replaces a transfer that was already pending. Leaving for no club is stored without a
        // toast.
        _employment.futureTransfer = transfer;
        if (transfer.GetClubID() != kNoClub) {
            AnnounceInToast("notification_transfer_withwindowclosed",
                            {{"CLUB", GetClubNameById(transfer.GetClubID())}});
        }
    }
    // Applies to the postponed move too: once he has signed, the other clubs' interest is over.
    _interestedClubs.Clear();
}

void GameManager::CompleteFutureTransfer() {
    if (!HasFutureTransfer()) return;
    // First, because those who hear of the move may ask about the window again.
    _employment.futureTransfer.ResetFutureTransfer();
    JoinClub(_employment.futureTransfer);
}

// ChangeTeam has to come first, because CreateNewRelationships asks HasClub and returns early for
// a player without one. Playing time is drawn last, when the new manager is there. Leaving for no
// club runs the same steps and still adds a row to the record.
void GameManager::JoinClub(FutureTransfer transfer) {
    _myPlayer->ChangeTeam(transfer.GetClubID());
    _record._seasons.emplace_back(/*freeTransfer=*/false, transfer.GetTransferSum());
    CreateNewRelationships(transfer.GetClubID(), /*newSave=*/false);
    StartContract(transfer.GetContract());
    _employment.isCaptain = false;
    SetTransferCooldown();

    if (transfer.GetClubID() == kNoClub) {
        AnnounceInToast("notification_freeagent");
    } else if (transfer.GetTransferSum() == 0) {
        AnnounceInNewspaper(NewsType::transfer, "newspaper_freetransfer_title", "newspaper_transfer_subtitle", {});
    } else {
        AnnounceInNewspaper(NewsType::transfer, "newspaper_transfer_title", "newspaper_transfer_subtitle",
                            {{"TRANSFERSUM", FormatMoney(transfer.GetTransferSum())}});
    }
    RandomizePlayingTime();
}

// Serves moves and extensions. The first contract of a career is assigned directly in
// CreateMyPlayer and pays no bonus.
void GameManager::StartContract(const Contract& contract) {
    _employment.contract = contract;
    _balance.AddToSalaryBalance(contract.GetSigningBonus());
}

std::shared_ptr<Club> GameManager::GetFutureTransferClub() {
    return HasFutureTransfer() ? GetCompatibilityClub(GetFutureTransfer().GetClubID()) : nullptr;
}

void GameManager::SetTransferCooldown() {
    _employment.transferCooldown = kCooldownAfterMove;
}

// Called once a week: the 10 set by a move reaches 0 after ten weeks and stays there. That value
// never touches the upper limit.
void GameManager::DecreaseTransferCooldown() {
    _employment.transferCooldown = Clamp(_employment.transferCooldown - 1, 0, kMaxCooldown);
}

void GameManager::SetNoClubAtEndOfContract() {
    _employment.contract.SetNoClubAtEndOfContract();
    // Asked after the contract step, so that a club lost there costs him his number in the same
    // week.
    if (!HasClub()) _myPlayer->SetShirtNumber(0);
}

// Needs a career. The weeks are known only once the record is built, so it is built first and
// discarded if it has 0 or 1 left.
bool GameManager::AddClubToInterestedClubs(int id, bool force) {
    if (id == _myPlayer->GetCurrentClubID()) return false;
    auto club = std::make_shared<InterestedClub>(id, force);
    if (club->GetWeeksRemaining() < kShortestInterest) return false;
    _interestedClubs.Add(std::move(club));
    return true;
}

}  // namespace pitchmoor
