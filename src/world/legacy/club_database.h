#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "world/club.h"
#include "world/table_club_ratings.h"

namespace pitchmoor {

class Nation;
class TableRow;

/// What the club table asks of the first-generation schedule.
class ITableSchedule {
public:
    virtual bool IsFirstMatchPlayed() const = 0;

protected:
    ~ITableSchedule() = default;
};

/// Good until the table is loaded again.
using TableClubs = std::vector<Club*>;

/// The clubs of the table-file world, with its promotion, relegation and continental places. The running game does not
/// use it; placed in a scene beside a `NationDatabase`, it loads itself when it starts.
class ClubDatabase : public Component, public Singleton<ClubDatabase>, public ITableClubRatings {
public:
    /// After loading, and again after each season.
    static inline Signal<> OnClubsLoaded;

    /// Columns: id, name, abbreviation, two colours, kit style, rating, nation id, league level, competition.
    ClubDatabase(Node& node, std::string table) : Component(node), _clubDatabaseFile(std::move(table)) {}

    // Loading
    /// At once, and without the placeholder club. Throws `DataError` for a malformed table.
    void InitializeClubDatabase();
    /// In batches, showing its progress. A malformed table is logged and leaves no clubs.
    Routine InitializeClubsCoroutine();
    void ShowClubLoadingScreen();
    void LoadData(const std::vector<ClubSaveWrapper>& savedClubs);

    // Clubs in table order
    /// Null for an unknown id.
    Club* FindClub(int clubID);
    std::optional<int> FindClubRating(int clubId) const override;
    TableClubs GetClubsOfNation(int nationID) const;
    TableClubs GetClubsOfLeague(int nationID, int leagueLevel) const;
    TableClubs GetClubsInInternationalCompetition(InternationalCompetition competition) const;
    TableClubs GetClubsStillInCup(int nationID) const;

    // When `ordered`: by points, goal difference, goals scored and name
    TableClubs GetClubsFromSameLeague(const Club& club, bool ordered = false) const;
    TableClubs GetClubsFromSameGroup(Club& club, bool ordered) const;
    TableClubs GetClubsFromSameGroup(int clubID, bool ordered);

    void TimeController_OnSeasonEnded(bool canSave);

private:
    void OnCreate() override;
    void OnStart() override { ShowClubLoadingScreen(); }

    Routine LoadBehindLoadingScreen();
    void BeginLoading();
    int AddClub(const TableRow& row);
    void Clear();
    TableClubs Select(const std::function<bool(Club&)>& test) const;
    void HandleFinalPositions(const Nation& nation);

    std::string _clubDatabaseFile;
    std::map<int, Club> CLUBS;
    TableClubs _tableOrder;
    RoutineHandle _loading;
};

}  // namespace pitchmoor
