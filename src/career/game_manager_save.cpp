/*
 * Moves the career between the running GameManager and a SaveData, and does the same for the
 * clubs' changing state. LoadData leaves the career stopped; ResumeCareer then starts it, shows
 * the menu bar and tells the observers. The user is rebuilt as a new Player on loading, and his
 * playing time is rolled afresh because WriteTo doesn't store it.
 */
#include "career/career_observer.h"
#include "career/game_manager.h"
#include "career/save/save_data.h"
#include "shell/menu_bar.h"
#include "world/club.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

/// Saves from before the curve attribute hold 0 for it.
PlayerStats WithCurveRepaired(const PlayerStats& saved) {
    using enum PlayerStatType;
    const auto value = [&](PlayerStatType type) { return saved.GetStatValue(type); };
    // A save with shot accuracy 64 and curve 0 loads with a curve of 64; any other curve is kept.
    const int curve = value(Curve) == 0 ? value(ShotAccuracy) : value(Curve);
    return {value(PassingPower), value(PassingAccuracy), value(ShotPower), value(ShotAccuracy),
            value(Speed),        value(Leadership),      value(Dribbling), curve};
}

std::shared_ptr<Player> RebuildPlayer(const Player& saved) {
    // The id and the position are fixed here and not taken from the save. A field of the player
    // that is neither passed here nor set below is lost on loading.
    auto player = std::make_shared<Player>(Person::kUserID, saved.GetFirstName(), saved.GetLastName(),
                                           saved.GetNationalityID(), saved.GetAge(), saved.GetCurrentClubID(),
                                           Position::Attacker, WithCurveRepaired(saved.GetPlayerStats()),
                                           /*maxRelation=*/false);
    player->SetShirtNumber(saved.GetShirtNumber());
    return player;
}

}  // namespace

void GameManager::WriteTo(SaveData& save) const {
    save.OnlineName = _onlineName;
    save.Balance = _balance.ForSave();
    save.Contract = _employment.contract;
    save.FutureTransfer = _employment.futureTransfer;
    save.PlayerSeasons = _record._seasons;
    save.InterestedClubs = _interestedClubs.GetRecords();
    save.WeeklyTrainingAvailable = _training.weeklyAvailable;
    save.RetiredFromNationalTeam = _selection.retiredFromNationalTeam;
    save.Player = _myPlayer;
    save.IsCaptain = _employment.isCaptain;
    save.WeeksInjured = _selection.weeksInjured;
    save.SkillsTrainedAmount = _training.skillsTrained;
    save.Reputation = _standing.GetReputation();
    save.FanApproval = _standing.GetFanApproval();
    save.TrophyCabinet = _record._wonTrophies;
}

// Moves the seasons, trophies and interested clubs out of the save, so the caller can't count on
// them afterwards. The save must hold a player, as the pointer is dereferenced unchecked.
void GameManager::LoadData(SaveData& save) {
    _isCareerRunning = false;
    _onlineName = save.OnlineName;
    _balance.LoadData(save.Balance.GetBalance(BalanceType::Money), save.Balance.GetTotalEarnedSalary());
    _employment.contract = save.Contract;
    if (save.FutureTransfer) _employment.futureTransfer = *save.FutureTransfer;
    _record = {std::move(save.PlayerSeasons), std::move(save.TrophyCabinet)};

    _interestedClubs.Clear();
    for (auto& club : save.InterestedClubs) _interestedClubs.Add(std::move(club));

    SetPlayer(RebuildPlayer(*save.Player));
    _employment.isCaptain = save.IsCaptain;
    _training = {save.WeeklyTrainingAvailable, save.SkillsTrainedAmount};
    _selection.weeksInjured = save.WeeksInjured;
    _selection.retiredFromNationalTeam = save.RetiredFromNationalTeam;
    _standing = {save.Reputation, save.FanApproval};
    // Has to come last: the roll reads the player's club and nationality, the weeks of injury and
    // the reputation set above. Run earlier, it would plan an injured user's minutes from stale
    // values.
    RandomizePlayingTime();
}

void GameManager::ResumeCareer() {
    _isCareerRunning = true;
    SetMenuBarVisible(true);
    for (ICareerObserver* observer : CareerObservers()) observer->OnCareerLoaded();
}

std::vector<ClubSaveWrapper> GameManager::GetRuntimeClubSaveData() {
    std::vector<ClubSaveWrapper> clubData;
    const TournamentDatabaseSO* database = GetTournamentDatabase();
    if (!database) return clubData;

    for (const ClubDefinitionSO* definition : database->GetClubs()) {
        // National teams and definitions with a negative id are left out of the save.
        if (definition->GetIsNationalTeam() || definition->GetClubId() < 0) continue;
        if (const auto club = GetCompatibilityClub(definition->GetClubId())) clubData.push_back(club->GetSaveData());
    }
    return clubData;
}

void GameManager::LoadRuntimeClubSaveData(const std::vector<ClubSaveWrapper>& clubData) {
    // Cleared before anything is loaded, so that cached clubs don't carry over state from the
    // career played before.
    ClearCompatibilityClubCache();
    for (const ClubSaveWrapper& saved : clubData) {
        // A saved id that no longer gives a club is skipped.
        if (const auto club = GetCompatibilityClub(saved.ClubID)) club->LoadData(saved);
    }
}

}  // namespace pitchmoor
