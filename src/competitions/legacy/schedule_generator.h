#pragma once

#include <vector>

#include "competitions/legacy/gameweek.h"
#include "competitions/legacy/pairings.h"
#include "world/legacy/club_database.h"

namespace pitchmoor {

/// The first-generation schedule, which the running game does not use. In a scene with the three databases of the
/// table-file world and a `MatchSettings`, it draws a season whenever the clubs are loaded and plays it week by week.
class ScheduleGenerator : public Component, public Singleton<ScheduleGenerator>, public ITableSchedule {
public:
    static inline Signal<> OnAllGamesPlayed;

    using Component::Component;

    /// By week.
    const std::vector<Gameweek>& GetGameweeks() const { return _gameweeks; }
    int GetCupDrawWeek() const { return _nextRoundDrawWeek; }
    /// The last week with a gameweek so far; 0 without any.
    int GetLastGameweek() const { return _gameweeks.empty() ? 0 : _gameweeks.back().GetGameweek(); }
    bool IsFirstMatchPlayed() const override;

    /// A club's matches by week, and the friendlies of a nation (-1 for none) if the user is good enough for it.
    std::vector<Matchday*> GetGameweeksForTeam(int teamID, int nationID) const;
    std::vector<Matchday*> GetInternationalMatchdays(bool includeGroup, InternationalCompetition competition) const;
    /// Null for an unknown id.
    Matchday* GetLinkedMatch(int id) const;
    /// Minds the teams as well, since 1 against 23 and 12 against 3 have the same id.
    const Matchday* FindOtherLeg(const DoubleMatchday& leg) const;

    void LoadData(std::vector<Gameweek> matches, int cupDrawWeek);

private:
    // The season (schedule_generator.cpp)
    void OnCreate() override;
    void CreateScheduleForAllTeams();
    void CreateScheduleForLeague(const TableClubs& teamList, int nationID, int leagueLevel);
    void CreateFriendlies();
    void SimMatches(int season, int week, bool simAll);
    void AddGameweek(Gameweek gameweek);
    void AddGameweek(Gameweek gameweek, CompetitionType type, const PairingRound& round, bool isFinal = false);
    void RescheduleGameweeks(int week, int marker);
    Matchday* FindMatch(const std::function<bool(const Matchday&)>& test) const;

    // Continental competitions (schedule_generator_continental.cpp)
    void DrawInternationalCompetitionGroups(InternationalCompetition competition);
    void CreateScheduleForCompetition(const std::vector<TableClubs>& groups);
    void CheckForGroupOutcome(const IMatchday& matchday);
    void GenerateDoubleHeader(CompetitionType type, TableClubs clubs);
    void CheckRoundWinners(const DoubleMatchday& leg);

    // Domestic cups (schedule_generator_cups.cpp)
    void InitializeCup();
    void GenerateCupRound(TableClubs clubs, int round);
    void CheckCupRoundWinners(const IMatchday& matchday);
    void DrawCup(int season, int week, bool simAll);

    std::vector<Gameweek> _gameweeks;
    int _nextRoundDrawWeek = 0;
    int _lastGameweekGroupStage = 0;
};

}  // namespace pitchmoor
