#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/balance.h"
#include "career/career_record.h"
#include "career/contract.h"
#include "career/playing_time.h"
#include "career/standing.h"
#include "career/transfers/interested_club.h"
#include "competitions/career_position.h"
#include "competitions/runtime_clubs.h"
#include "competitions/season_end/trophy_holder.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "world/career_queries.h"
#include "world/club_save_wrapper.h"
#include "world/people/player.h"

namespace pitchmoor {

class Manager;
struct CreatePlayerSettings;
struct SaveData;

enum class StatType { Goals, Assists };

/// The user's career, and the rules that change it. The wallet and the way to the world work at any time; whatever
/// concerns the player needs a career, so ask `GetMyPlayer` first.
class GameManager : public Component,
                    public Singleton<GameManager>,
                    public ICareerQueries,
                    public INationalTeamSelection,
                    public ITrophyHolder {
public:
    /// Raised before the goal or assist is counted.
    static inline Signal<StatType> OnStatUpdated;

    using Component::Component;

    // Beginning and ending (game_manager_creation.cpp, game_manager_save.cpp)
    /// From the end of a creation or a load until retirement.
    bool IsCareerRunning() const { return _isCareerRunning; }
    /// Builds the player and his world, and sets off for his first match. A failure is logged and changes nothing.
    bool CreateMyPlayer(const CreatePlayerSettings& settings);
    /// Forgets the player and all that was his, here and in every `ISaveParticipant`.
    void ResetCareer();
    void WriteTo(SaveData& save) const;
    /// Takes the career's own part of a save. `ResumeCareer` follows once all other parts are restored.
    void LoadData(SaveData& save);
    void ResumeCareer();
    std::vector<ClubSaveWrapper> GetRuntimeClubSaveData();
    void LoadRuntimeClubSaveData(const std::vector<ClubSaveWrapper>& clubData);

    // The player (game_manager.cpp)
    /// Null without a career.
    Player* GetMyPlayer() const { return _myPlayer.get(); }
    /// Such as "JDoe#9".
    const std::string& GetOnlineName() const { return _onlineName; }
    bool HasClub() const { return _myPlayer && _myPlayer->GetCurrentClubID() >= 0; }
    std::string GetCurrentClubName() const;
    Balance& GetBalance() { return _balance; }
    /// Reputation and fan approval.
    Standing& GetStanding() { return _standing; }

    bool IsWeeklyTrainingAvailable() const { return _training.weeklyAvailable; }
    void UseWeeklyTraining() { _training.weeklyAvailable = false; }
    int GetSkillsTrainedAmount() const { return _training.skillsTrained; }
    void AddToSkillsTrainedAmount() { ++_training.skillsTrained; }

    // His place in the team (game_manager_selection.cpp)
    PlayingTime& GetPlayingTime(bool international = false);
    void RandomizePlayingTime();
    /// Undoes what a match wrote into the playing times.
    void RestorePlannedPlayingTime();
    /// The weeks left.
    int GetInjuryStatus() const { return _selection.weeksInjured; }
    void SetInjury(int weeks);
    bool GetCaptaincyStatus() const { return _employment.isCaptain; }
    void MakeCaptain();
    int GetNationalTeamRating() const override;
    bool IsSelectedForNationalTeam() const override;
    bool GetRetiredFromNationalTeamStatus() const { return _selection.retiredFromNationalTeam; }
    void ToggleNationalTeamStatus() { _selection.retiredFromNationalTeam = !_selection.retiredFromNationalTeam; }

    // Matches and honours (game_manager_matches.cpp)
    /// The lifetime totals are here.
    const CareerRecord& GetRecord() const { return _record; }
    std::vector<PlayerSeason>& GetSeasons() override { return _record._seasons; }
    PlayerSeason& GetCurrentSeason() { return _record._seasons.back(); }
    PlayerSeason GetTotalCurrentSeason() const { return _record.GetTotalCurrentSeason(); }
    int GetYearsAtCurrentClub() const { return _myPlayer ? _record.GetYearsAtClub(_myPlayer->GetCurrentClubID()) : 0; }
    float GetLastRating() const { return _lastRating; }

    void AddGame(bool international);
    /// Without a fixture these count in the league.
    void AddGoal(const PlayableFixtureContext* fixtureContext);
    void AddAssist(const PlayableFixtureContext* fixtureContext);
    void AddGoal(bool international);
    void AddAssist(bool international);
    void AddRating(float rating, bool international);
    /// Rolls the user's share in a fixture that has just been simulated.
    void SimMatchWithPlayer(const PlayableFixtureContext& fixtureContext);

    const std::vector<Trophy>& GetTrophyCabinet() const override { return _record._wonTrophies; }
    void AddTrophy(Trophy trophy) override;
    /// Of this season, for the current club.
    void AddTrophy(CompetitionType competitionType, InternationalCompetition internationalCompetition,
                   PersonalPrize personalPrize);
    void ResetTrophyCabinet() { _record._wonTrophies.clear(); }
    /// Gives the new season's row the league that the club plays in after promotion and relegation.
    void UpdateLeagueTierOfNewSeason();

    // Contract and transfers (game_manager_contracts.cpp)
    const Contract& GetContract() const { return _employment.contract; }
    /// Extends with his own club, or moves: at once if he may, else in the next window.
    void SignContract(const Club& club, const Contract& newContract, int transferSum);
    bool HasFutureTransfer() const { return _employment.futureTransfer.GetFutureTransferStatus(); }
    const FutureTransfer& GetFutureTransfer() const { return _employment.futureTransfer; }
    /// Null unless a transfer is pending.
    std::shared_ptr<Club> GetFutureTransferClub();
    void CompleteFutureTransfer();
    /// Weeks in which no new club becomes interested.
    int GetTransferCooldown() const { return _employment.transferCooldown; }
    void SetTransferCooldown();

    InterestedClubList& GetInterestedClubs() { return _interestedClubs; }
    const InterestedClubList::Records& GetInterestedClubIDs() const { return _interestedClubs.GetRecords(); }
    /// False for his own club, and when too little of the season is left.
    bool AddClubToInterestedClubs(int id, bool force);
    void RemoveClubFromInterestedClubs(int id) { _interestedClubs.Remove(id); }

    // The world. The definitions' other look-ups are static on `RuntimeClubs`.
    const TournamentDatabaseSO* GetTournamentDatabase() const override { return RuntimeClubs::GetTournamentDatabase(); }
    std::string GetNationFlagById(int nationId) const override { return RuntimeClubs::GetNationFlagById(nationId); }
    std::string GetClubNameById(int clubId) const { return RuntimeClubs::GetClubNameById(clubId); }
    int GetClubRatingById(int clubId) override { return _clubs.GetClubRatingById(clubId); }
    std::shared_ptr<Club> GetCompatibilityClub(int clubId) override { return _clubs.GetCompatibilityClub(clubId); }
    std::shared_ptr<Club> GetCompatibilityNationalTeam(int nationId) const {
        return _clubs.GetCompatibilityNationalTeam(nationId);
    }
    /// His national team or his club; null without a career.
    std::shared_ptr<Club> GetPlayingTeam(bool international) {
        return _myPlayer ? _clubs.GetPlayingTeam(*_myPlayer, international) : nullptr;
    }
    void ClearCompatibilityClubCache() override { _clubs.ClearCompatibilityClubCache(); }

private:
    struct Employment {
        Contract contract;
        FutureTransfer futureTransfer;
        int transferCooldown = 0;
        bool isCaptain = false;
    };
    struct Selection {
        PlayingTime club = PlayingTime::LeftOut();
        std::optional<PlayingTime> nationalTeam;
        int weeksInjured = 0;
        bool retiredFromNationalTeam = false;
    };
    struct Training {
        bool weeklyAvailable = false;
        int skillsTrained = 0;
    };

    Player* GetPlayer() const override { return GetMyPlayer(); }
    int GetSeasonNumber() const override;

    void OnCreate() override;
    void LoadBalance();
    void PassWeek();
    void PassSeason(bool canSave);
    void CheckRetirement();
    void AddNewSeason();

    void SetPlayer(std::shared_ptr<Player> player);
    void PopulateWorld();
    void CreateNewRelationships(int clubID, bool newSave);
    Routine StartFirstMatch();

    PlayingTime GetPlayingTimeForManager(const Manager* manager) const;
    void RecoverManagerRelationshipWhenNotSelected();
    Statistics& GetLeagueOrNationalStatistics(bool international);

    bool ExtendContract(const Contract& newContract);
    void SignTransfer(const FutureTransfer& transfer);
    void JoinClub(FutureTransfer transfer);
    void StartContract(const Contract& contract);
    void DecreaseTransferCooldown();
    void SetNoClubAtEndOfContract();

    Balance _balance;
    /// Fills its caches on demand.
    mutable RuntimeClubs _clubs;
    std::shared_ptr<Player> _myPlayer;
    std::string _onlineName;
    CareerRecord _record;
    Standing _standing;
    Employment _employment;
    Selection _selection;
    Training _training;
    InterestedClubList _interestedClubs;
    float _lastRating = 0;
    bool _isCareerRunning = false;
};

}  // namespace pitchmoor
