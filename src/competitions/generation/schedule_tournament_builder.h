/*
 * Turns one definition at a time into a tournament that is returned to the caller, while the
 * season schedule is only read. The public methods lead to a generator per format, which resolves
 * the clubs, checks and shuffles them, and builds rounds from the factory's slots and fixtures.
 * Those rounds go through PlaceAndAdd into the tournament under construction, which is passed
 * along by reference. Deferred competitions take the same path once their sources are finished,
 * and are then moved to a later week if needed.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "competitions/generation/schedule_round_factory.h"
#include "competitions/schedule_participant_resolver.h"
#include "competitions/season_schedule_state.h"
#include "engine/core/random.h"

namespace pitchmoor {

class SeasonPlan;
struct EntryTournamentDefinitionSO;

/// Turns a competition's definition into rounds and fixtures, placed around what the season already holds. One seed and
/// season always give the same draw. What cannot be built is logged as an error and left out.
class ScheduleTournamentBuilder {
public:
    // The first four arguments are kept by reference and must outlive the builder.
    ScheduleTournamentBuilder(const TournamentDatabaseSO& database, const SeasonScheduleState& seasonSchedule,
                              const SeasonRosters& rosters, const SeasonPlan& plan, int seed);

    // A cup whose field has the wrong size comes back without rounds, so callers must be ready for
    // an empty tournament before they ask for its first or last round.
    TournamentScheduleState GenerateTournamentSchedule(const TournamentDefinitionSO& definition) const;
    /// None while the competition's sources are unfinished. It starts after `now`.
    std::optional<TournamentScheduleState> TryGenerateDeferredTournament(const TournamentDefinitionSO& definition,
                                                                         TimePoint now) const;

    static std::int32_t GetStableHash(std::string_view text);

private:
    // What a knockout needs beyond its slots, so that plain cups, play-offs and the later part of
    // a group cup can share one routine.
    struct Bracket {
        // The week asked for the first stage; later stages count from where the one before them
        // was placed.
        int startWeek;
        // Counted from the first stage that has ties, and never applied to the final. With eight
        // slots, 1 gives two-legged quarter-finals only, and 5 gives two legs up to the
        // semi-finals.
        int twoLeggedRounds;
        bool neutralVenue;
    };
    struct GroupRules {
        // Adds a second half in which each pairing is played again with the sides swapped.
        bool returnLegs;
        bool neutralVenue;
    };

    // Shared by the formats
    static TournamentScheduleState CreateTournament(const TournamentDefinitionSO& definition);
    RandomGenerator CreateTournamentRandom(std::string_view text) const;
    // Fisher-Yates from the back: with four members, index 3 swaps with one of 0 to 3, then 2 with
    // one of 0 to 2, then 1 with 0 or 1. It relies on Range leaving out its upper bound. The
    // result depends on the incoming order too, so a list that is gathered in another order gives
    // another draw.
    template <class Member>
    void Shuffle(std::vector<Member>& list, std::string_view tournamentId) const {
        RandomGenerator random = CreateTournamentRandom(tournamentId);
        for (int count = static_cast<int>(list.size()); count > 1; --count)
            std::swap(list[count - 1], list[random.Range(0, count)]);
    }
    // Takes the clubs separately for rounds whose fixtures do not name them all, as when an odd
    // group leaves one idle.
    void PlaceAndAdd(TournamentScheduleState& tournament, ScheduleRoundState round,
                     const std::vector<int>& clubIds) const;
    /// Against the clubs of its own fixtures.
    void PlaceAndAdd(TournamentScheduleState& tournament, ScheduleRoundState round) const;

    // Leagues
    TournamentScheduleState GenerateLeagueSchedule(const LeagueTournamentDefinitionSO& league) const;
    TournamentScheduleState GenerateRandomOpponentsLeagueSchedule(const LeagueTournamentDefinitionSO& league) const;
    /// Each once, shuffled when the league says so.
    std::vector<int> GetLeagueScheduleClubIds(const LeagueTournamentDefinitionSO& league) const;
    void AddRoundRobinRounds(const LeagueTournamentDefinitionSO& league, TournamentScheduleState& tournament,
                             std::vector<int> rotation) const;
    void AddLeagueReturnRounds(const LeagueTournamentDefinitionSO& league, TournamentScheduleState& tournament) const;
    void GenerateLeaguePhaseRounds(const GroupKnockoutTournamentDefinitionSO& cup, TournamentScheduleState& tournament,
                                   const ClubList& participants) const;
    /// Gives the number of the round that could not be paired, should there be one.
    std::optional<int> AddRandomOpponentRounds(const TournamentDefinitionSO& definition,
                                               TournamentScheduleState& tournament, std::vector<int> clubIds,
                                               std::string_view drawName, int roundCount, bool neutralVenue) const;

    // Cups
    ClubList ResolveParticipants(const EntryTournamentDefinitionSO& cup) const;
    TournamentScheduleState GenerateKnockoutSchedule(const KnockoutTournamentDefinitionSO& cup) const;
    // Takes the clubs by value because it may shuffle them. The start week comes from the caller,
    // as a play-off learns it only from its finished sources.
    TournamentScheduleState GenerateResolvedKnockoutSchedule(const KnockoutTournamentDefinitionSO& cup,
                                                             ClubList participants, int startWeek, bool shuffle) const;
    void BuildKnockoutRounds(const TournamentDefinitionSO& owner, TournamentScheduleState& tournament,
                             ParticipantSlots slots, Bracket bracket) const;
    TournamentScheduleState GenerateGroupKnockoutSchedule(const GroupKnockoutTournamentDefinitionSO& cup) const;
    TournamentScheduleState GenerateGroupsOnlySchedule(const GroupTournamentDefinitionSO& cup) const;
    void GenerateGroups(const TournamentDefinitionSO& owner, TournamentScheduleState& tournament,
                        const std::vector<ParticipantSlots>& groups, GroupRules rules) const;
    // The rotation is a copy that gets a bye if needed and is turned after each matchday.
    void GenerateGroupStageRounds(const TournamentDefinitionSO& owner, TournamentScheduleState& tournament,
                                  ParticipantSlots rotation, int groupNumber, GroupRules rules) const;
    void GenerateGroupsOnlyGroupStageRounds(const GroupTournamentDefinitionSO& cup, TournamentScheduleState& tournament,
                                            ParticipantSlots group, int groupNumber) const;

    // Deferred competitions
    std::optional<TournamentScheduleState> TryGenerateDeferredSchedule(const TournamentDefinitionSO& definition) const;
    std::optional<TournamentScheduleState> TryGeneratePlayoff(const KnockoutTournamentDefinitionSO& playoff,
                                                              int dependencyWeek) const;
    // None as long as one source that must be awaited is unfinished; without such sources, the
    // week before the definition's start.
    std::optional<int> TryGetLatestDynamicEntrySourceWeek(const TournamentDefinitionSO& definition) const;
    std::optional<int> TryGetCompletedTournamentLastWeek(const TournamentDefinitionSO* definition) const;

    const TournamentDatabaseSO& _database;
    // Read for placing rounds and for the results of finished sources, so a deferred attempt can
    // succeed later without a new builder.
    const SeasonScheduleState& _currentSeasonSchedule;
    const SeasonRosters& _rosters;
    const SeasonPlan& _plan;
    // Already includes the season, which must not be added again.
    int _randomSeed;
    ScheduleParticipantResolver _participantResolver;
};

}  // namespace pitchmoor
