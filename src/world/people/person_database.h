#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "world/history/football_world_state.h"
#include "world/people/saved_person.h"
#include "world/reference/nation_definition.h"

namespace pitchmoor {

/// How the world is populated.
struct PopulationSettings {
    /// Both ends included.
    struct AgeRange {
        int min;
        int max;
    };

    int initialClubCount = 200;
    int initialPlayersPerTopClub = 2;
    int playersPerClubPerSeason = 1;
    int retirementAge = 36;
    int minimumUserTeamTeammates = 3;
    AgeRange initialAgeRange{18, 35};
    AgeRange seasonalAgeRange{17, 21};
};

/// The registry of everyone but the user's own footballer, in the order in which they were added.
/// Its pointers last until the person retires or the career is replaced; keep a `Weak` beyond that.
class PersonDatabase : public Component, public Singleton<PersonDatabase> {
public:
    // The values of `nameIndex`
    static constexpr int kFirstName = 0;
    static constexpr int kLastName = 1;

    explicit PersonDatabase(Node& node, PopulationSettings settings = {}) : Component(node), _settings(settings) {}

    // Finding people. Of several managers the earliest is found.
    const std::vector<SavedPerson>& GetPersons() const { return _persons; }
    std::vector<Player*> GetPlayers() const;
    Manager* GetManagerFromClub(int clubID) const;
    Manager* GetNationalTeamManager(int nationID) const;
    std::vector<Player*> GetTeammatesFromClub(int clubID) const;
    int GetBestTeammateRelationLevel(int clubID) const;
    bool HasGeneratedNpcPlayers() const;

    // Adding people
    /// An id that nobody has or had. It is not reserved until its person is added.
    int GetNextPersonID() const;
    /// Replaces anyone with the same id.
    Player& Add(std::shared_ptr<Player> player);
    Manager& Add(std::shared_ptr<Manager> manager);
    Player& CreateGeneratedPlayer(const ClubDefinitionSO& club, int minAge, int maxAge);

    // Drawing nationalities and names
    /// Mostly the given nation, sometimes any.
    static int GetRandomNationalityWithBias(int nationID);
    static std::string GetRandomNameFromCountry(int nationID, int nameIndex);
    static std::string GetRandomNameFromFile(const TextAsset& file, int nationID, int nameIndex);

    // Reference data
    static const TournamentDatabaseSO* GetTournamentDatabase();
    static const ClubDefinitionSO* GetClubDefinition(int clubId);
    static int GetClubNationId(const ClubDefinitionSO* club);
    static int GetRuntimeClubRating(const ClubDefinitionSO* club);
    /// The clubs that get generated players, best first.
    ClubList GetTopRankedClubs() const;

    // A new career
    void ResetForNewSave();
    void InitializeNpcPlayersForNewSave();
    void InitializeFootballWorld(const Player* user);

    // A loaded career. The `Ensure` operations create whoever is missing.
    /// Takes what `GetPersons` gave. With the saved history, those created next avoid the ids of the retired.
    void LoadData(std::vector<SavedPerson> persons, const FootballWorldState* savedHistory = nullptr);
    void LoadFootballWorldState(std::optional<FootballWorldState> state, const Player* user);
    void EnsureManagerForLoadedSave(int clubID);
    void EnsureNationalTeamManager(int nationID, bool newSave);
    void EnsureNpcPlayersForLoadedSave();
    void EnsureUserClubTeammates(const Player& user);
    void EnsureMinimumPlayersForClub(const ClubDefinitionSO& club, int minimumCount, int excludedPersonID);

    // Time passing
    void DeteriorateRelations();
    /// Moves the user's manager by the rating (1..10) of a club match.
    void ImpactOnManagerRelationship(float rating);
    void RetirePlayers();
    void GenerateSeasonPlayers();

    // History
    FootballWorldState& GetFootballWorldState() { return _footballWorldState; }
    void RegisterExistingPlayersInFootballWorld(const Player* user);

protected:
    void OnCreate() override;

private:
    void Insert(SavedPerson person);
    void Index(const SavedPerson& person);
    void RebuildIndexes();
    void RemoveEveryone();
    const std::vector<Player*>& GetClubPlayers(int clubID) const;

    Position GetNextGeneratedPosition(int clubID) const;
    static int GetGeneratedPlayerRating(const ClubDefinitionSO& club);
    void GenerateForTopClubs(int playersPerClub, PopulationSettings::AgeRange ages);
    void CreateManager(int clubID, int nationality, bool newSave, bool isNationalTeamManager);
    Routine RenewPlayersAfterAgeing();

    PopulationSettings _settings;
    std::vector<SavedPerson> _persons;
    FootballWorldState _footballWorldState;

    // Indexes over `_persons`. Nobody in the registry changes clubs.
    std::unordered_map<int, Person*> _personsById;
    std::unordered_map<int, std::vector<Player*>> _playersByClub;
    std::vector<Manager*> _managers;
    int _highestPersonID = Person::kUserID;
};

}  // namespace pitchmoor
