/*
 * Ties the career to the signals of the calendar, the matches and the contract offers, and applies
 * what a week or a season changes. A week pays the salary and moves training, injury, contract and
 * cooldown on by one step. A season's end checks the age, completes a pending transfer and opens a
 * new row in the record. The wallet is loaded here too, before any career exists.
 */
#include "career/game_manager.h"

#include "career/announcements.h"
#include "career/match_events.h"
#include "career/misc_settings.h"
#include "career/save/save_manager.h"
#include "career/time_controller.h"
#include "career/transfers/contract_offer.h"
#include "engine/io/preferences.h"
#include "world/club.h"

namespace pitchmoor {
namespace {

constexpr const char* kStarterCurrencyGrantKey = "STARTER_CURRENCY_GRANT_V1";
constexpr int kStarterGems = 50;

}  // namespace

void GameManager::OnCreate() {
    Listen(TimeController::OnSeasonEnded, this, &GameManager::PassSeason);
    Listen(TimeController::OnAdvance, this, &GameManager::PassWeek);
    // A player without a club need not wait for the window to open; any change of its status
    // completes his move.
    Listen(TimeController::OnTransferWindowStatusChanged, [this](bool open) {
        if (open || !HasClub()) CompleteFutureTransfer();
    });
    Listen(MatchEvents::OnGamePlayed, this, &GameManager::AddGame);
    Listen(MatchEvents::OnGoalScored,
           [this] { _balance.AddToSalaryBalance(GetContract().GetGoalBonus(GetCaptaincyStatus())); });
    Listen(MatchEvents::OnAssistGiven,
           [this] { _balance.AddToSalaryBalance(GetContract().GetAssistBonus(GetCaptaincyStatus())); });
    Listen(ContractOffers::OnSignedContract, this, &GameManager::SignContract);
    LoadBalance();
}

void GameManager::LoadBalance() {
    _balance.LoadGems();
    if (!SaveManager::Instance) return;
    // Before anything shows the gems.
    SaveManager::Instance->HandOverGemsOfSavedCareer(_balance);
    // Without a SaveManager this point is not reached and no mark is set, so the grant stays open
    // for a later start.
    if (Preferences::GetInt(kStarterCurrencyGrantKey) != 0) return;

    // The mark goes in the same write as the gems, so that they are given once.
    Preferences::SetInt(kStarterCurrencyGrantKey, 1);
    // Whoever already has a save in slot 0 gets the mark but no gems.
    if (SaveManager::Instance->HasSaveGame(0)) {
        Preferences::Save();
    } else if (!_balance.AddToBalance(BalanceType::Gem, kStarterGems)) {
        // Takes the mark back, so that the next start tries again.
        Preferences::DeleteKey(kStarterCurrencyGrantKey);
    }
}

std::string GameManager::GetCurrentClubName() const {
    const auto club = _myPlayer ? _myPlayer->GetCurrentClub() : nullptr;
    return club ? club->GetClubName() : std::string();
}

int GameManager::GetSeasonNumber() const {
    return TimeController::Instance ? TimeController::Instance->GetSeason() : 0;
}

// The salary comes before the contract's end is handled, so the last week is still paid. Playing
// time is drawn before the injury count falls.
void GameManager::PassWeek() {
    if (!_myPlayer) return;
    _balance.AddToSalaryBalance(GetContract().GetSalary(GetCaptaincyStatus()));
    _training.weeklyAvailable = true;
    RecoverManagerRelationshipWhenNotSelected();
    RandomizePlayingTime();
    if (_selection.weeksInjured > 0) --_selection.weeksInjured;
    SetNoClubAtEndOfContract();
    DecreaseTransferCooldown();
}

// Without `canSave` neither the age nor the contract's years are touched and no row is added, but
// a pending transfer still goes through.
void GameManager::PassSeason(bool canSave) {
    if (!_myPlayer) return;
    if (canSave) {
        CheckRetirement();
        _employment.contract.SubtractYear();
    }
    // Between the two, so that the new contract keeps all its years and the club he leaves gets no empty row.
    CompleteFutureTransfer();
    if (canSave) AddNewSeason();
}

void GameManager::CheckRetirement() {
    // The player hears the season's end after us, so this is his age in the season just played.
    const int age = _myPlayer->GetAge();
    const int retirementAge = MiscSettings::Instance->RetirementAge;
    // With a retirement age of 38, a season played at 37 announces the final one, and a season
    // played at 38 or later opens the retirement screen.
    if (age + 1 == retirementAge) {
        AnnounceInNewspaper(NewsType::relegation, "newspaper_finalseason_title", "newspaper_finalseason_subtitle");
    } else if (age >= retirementAge) {
        AnnounceInNewspaper(NewsType::relegation, "newspaper_retirement_title", "newspaper_retirement_subtitle");
        OpenScreen(CanvasKey::Retirement);
    }
}

void GameManager::AddNewSeason() {
    const PlayerSeason& last = GetCurrentSeason();
    // A transfer completed just before has already added the row for this club and season. `last`
    // points into the vector and must not be used after emplace_back.
    if (last.GetClubID() == _myPlayer->GetCurrentClubID() && last.GetSeason() == GetSeasonNumber()) return;
    _record._seasons.emplace_back(/*freeTransfer=*/true, /*transferSum=*/0);
    ClearCompatibilityClubCache();
}

}  // namespace pitchmoor
