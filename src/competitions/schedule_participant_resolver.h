#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

class SeasonRosters;
class SeasonScheduleState;
class TournamentScheduleState;
struct TournamentEntryRule;

/// Says who enters a cup, and which club stands behind a placeholder. It reads the schedule as it is at each call.
class ScheduleParticipantResolver {
public:
    /// Final tables that `LeaguePositions` rules read in place of the leagues' member lists.
    using StandingsByLeague = std::map<const LeagueTournamentDefinitionSO*, ClubList>;

    ScheduleParticipantResolver(const TournamentDatabaseSO& database, const SeasonScheduleState& seasonSchedule,
                                const SeasonRosters& rosters)
        : _database(database), _seasonSchedule(seasonSchedule), _rosters(rosters) {}

    // Entrants
    /// The clubs that earned a place and then those of each rule, each once, until there are enough. Warns of too few.
    ClubList ResolveParticipants(const TournamentDefinitionSO& owner,
                                 const std::vector<TournamentEntryRule>& entryRules, int expectedParticipantCount,
                                 const StandingsByLeague& standingsByLeague = {}) const;
    ClubList ResolveRuleParticipants(const TournamentDefinitionSO& owner, const TournamentEntryRule& rule,
                                     const StandingsByLeague& standingsByLeague = {}) const;
    static ClubList ResolveFallbackParticipants(const TournamentEntryRule& rule);
    static bool IsDynamicEntryRule(const TournamentEntryRule& rule);

    // Placeholders. A key refers only to results of its own tournament.
    /// None while those results are incomplete.
    std::optional<int> TryResolveParticipantKey(const TournamentScheduleState& tournament,
                                                std::string_view participantKey) const;
    /// Writes every side that can be decided into its fixture; true when there was one.
    bool ResolveTournamentParticipants(TournamentScheduleState& tournament) const;

private:
    std::optional<ClubList> TryGetTournamentPlacings(const TournamentDefinitionSO* definition) const;

    std::optional<int> TryResolveGroupParticipant(const TournamentScheduleState& tournament,
                                                  std::string_view key) const;
    std::optional<int> TryResolveLeaguePhaseParticipant(const TournamentScheduleState& tournament,
                                                        std::string_view key) const;
    static std::optional<int> TryResolveKnockoutParticipant(const TournamentScheduleState& tournament,
                                                            std::string_view key);

    const TournamentDatabaseSO& _database;
    const SeasonScheduleState& _seasonSchedule;
    const SeasonRosters& _rosters;
};

}  // namespace pitchmoor
