#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/playable_fixture_context.h"
#include "competitions/season_rosters.h"
#include "competitions/season_schedule_state.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

class IProcessingOverlay;
class ScheduleTournamentBuilder;
class SeasonNews;
class SeasonOutcomePreview;
class SeasonPlan;
struct PlayedSeason;

struct ScheduleSettings {
    /// Each season's draws follow from this and the season's number.
    int randomSeed = 12345;
    bool generateOnAwake = false;
    /// Null for the scene's overlay.
    IProcessingOverlay* processingScreen = nullptr;
    float processingScreenBackgroundAlpha = 0.8f;
    float processingScreenFadeDuration = 0.2f;
    bool debugLogSeasonQualificationAllocations = true;
    bool debugLogSeasonTournamentWinners = true;
};

/// The schedule engine. It owns the running season of the whole world: it draws it, records its results, and turns it
/// into the next one. Without a schedule it answers as for an empty season.
class ScheduleGeneratorV2 : public Component, public Singleton<ScheduleGeneratorV2> {
public:
    static inline Signal<const PlayableFixtureContext&> OnFixtureResultRegistered;

    ScheduleGeneratorV2(Node& node, std::shared_ptr<const TournamentDatabaseSO> database,
                        ScheduleSettings settings = {});
    ~ScheduleGeneratorV2() override;

    const TournamentDatabaseSO* GetDatabase() const { return _database.get(); }
    /// The live record; null before the first season.
    const std::shared_ptr<SeasonScheduleState>& GetCurrentSeasonSchedule() const { return _currentSeasonSchedule; }

    // Generation
    /// Replaces the schedule by the clock's season. With an invalid database it logs why and changes nothing.
    void GenerateSeasonSchedule();
    /// Adds the competitions whose sources are now finished; true when there was one.
    bool EnsureDeferredCompetitionsGenerated();

    // Fixtures. The national team's count only while the user is selected for it.
    /// The unplayed fixture of the club or national team at that time point, once both its sides are known.
    std::optional<PlayableFixtureContext> GetNextFixtureForPlayer(int currentClubId, int nationalityId, int week,
                                                                  CalendarSlotType slot) const;
    /// Played or not, in calendar order.
    std::vector<PlayableFixtureContext> GetFixturesForTeam(int clubId, int nationalityId) const;
    std::vector<PlayableFixtureContext> GetFixturesForSlot(int week, CalendarSlotType slot) const;
    const ScheduledFixtureState* FindFixtureById(std::string_view fixtureId) const;

    // Progress
    bool HasAnyUnplayedFixtures() const;
    int GetLastScheduledWeek() const;
    int GetTotalFixtureCount() const;
    int GetPlayedFixtureCount() const;
    int GetUnplayedFixtureCount() const { return GetTotalFixtureCount() - GetPlayedFixtureCount(); }
    /// Unplayed, with a side that is not yet decided.
    int GetBlockedFixtureCount() const;
    std::vector<std::string> GetBlockingFixtureDebugLines() const;
    void LogFixtureProgress() const {}

    // Results. To resolve is to decide open sides and to draw the competitions that were waiting for these results.
    /// With a winner of -1 the score decides.
    void SetFixtureResult(const PlayableFixtureContext& context, int homeGoals, int awayGoals,
                          int winnerClubId = kUndecidedClub);
    /// Simulate the rest of the time point afterwards, which resolves everything at once.
    void SetFixtureResultWithoutResolving(const PlayableFixtureContext& context, int homeGoals, int awayGoals,
                                          int winnerClubId = kUndecidedClub);
    /// Simulates the user's own fixture, whose result a developer may force.
    void SimulateFixture(const PlayableFixtureContext& context);
    void SimulateUnplayedFixturesForSlot(int week, CalendarSlotType slot,
                                         const std::optional<PlayableFixtureContext>& excludeContext = {});
    Routine SimulateUnplayedFixturesForSlotAsync(int week, CalendarSlotType slot,
                                                 std::optional<PlayableFixtureContext> excludeContext,
                                                 bool manageProcessingScreen);
    void ShowProcessingScreen();
    Routine HideProcessingScreenAsync();

    // Who plays where this season
    ClubList GetRuntimeQualifiedClubs(std::string_view tournamentId) const {
        return _rosters.GetRuntimeQualifiedClubs(tournamentId);
    }
    /// Empty in a career's first season, when the league has its authored clubs.
    ClubList GetRuntimeLeagueClubs(std::string_view leagueId) const { return _rosters.GetRuntimeLeagueClubs(leagueId); }
    const LeagueTournamentDefinitionSO* GetRuntimeLeagueForClub(const ClubDefinitionSO* club) const;
    /// -1 for a club without a league.
    int GetRuntimeLeagueTierForClub(const ClubDefinitionSO* club) const;
    const SeasonRosters& GetRosters() const { return _rosters; }

    // The season's end
    /// Applies the finished season's outcomes and generates the next; the clock already shows the new season.
    void BeginNewSeason();
    void TryShowPendingSeasonNews();
    void LogSeasonTournamentWinners() const;
    void LogSeasonQualificationAllocations() const;
    void LogSeasonOutcomePreview();

    // Saving and loading
    ClubIdsByTournamentId GetRuntimeQualifiedClubIds() const { return _rosters.GetRuntimeQualifiedClubIds(); }
    ClubIdsByTournamentId GetRuntimeLeagueClubIds() const { return _rosters.GetRuntimeLeagueClubIds(); }
    /// A null schedule and two empty maps clear the engine for a new career.
    void LoadData(std::shared_ptr<SeasonScheduleState> schedule, const ClubIdsByTournamentId& qualifiedClubIds,
                  const ClubIdsByTournamentId& leagueClubIds);

protected:
    void OnCreate() override;

private:
    /// The current schedule, or an empty one.
    const SeasonScheduleState& Schedule() const;
    void SetSchedule(std::shared_ptr<SeasonScheduleState> schedule);
    const SeasonPlan& GetSeasonPlan();
    ScheduleTournamentBuilder CreateTournamentBuilder();
    bool TryGenerateDeferredCompetitions();
    int GetUsersNationalTeamId(int nationalityId) const;

    void ApplyFixtureResultCore(const PlayableFixtureContext& context, int homeGoals, int awayGoals, int winnerClubId);
    void SimulateAndResolve(const std::vector<PlayableFixtureContext>& fixtures);
    void FinalizeSimulatedResults();
    void ResolveDirtyTournaments();
    void ResolvePlayedTournaments();
    void ResolveTournamentParticipants(TournamentScheduleState& tournament) const;
    void RefreshCurrentSeasonTournamentQualifications();
    IProcessingOverlay* GetProcessingScreen() const;

    std::optional<PlayedSeason> GetPlayedSeason() const;
    void ApplySeasonOutcomes();
    void RefreshSeasonOutcomePreview();

    std::shared_ptr<const TournamentDatabaseSO> _database;
    ScheduleSettings _settings;
    std::shared_ptr<SeasonScheduleState> _currentSeasonSchedule;
    SeasonRosters _rosters;
    std::unique_ptr<SeasonPlan> _plan;
    std::unique_ptr<SeasonNews> _news;
    std::unique_ptr<SeasonOutcomePreview> _preview;
    bool _resultsDirty = false;
    /// The tournaments that have both new results and undecided sides.
    std::set<std::string> _dirtyTournamentIds;
};

}  // namespace pitchmoor
