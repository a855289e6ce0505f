#pragma once

#include <string>
#include <vector>

#include "competitions/playable_fixture_context.h"
#include "ui/club/standings_table.h"

/// What the tournament view shows of a competition.
namespace pitchmoor {

/// The data of the `InternationalLeagueTable` and `InternationalCalendar` screens.
struct TournamentViewRequest {
    std::string TournamentId;
    /// List the knockout rounds and nothing else, even when there are none.
    bool KnockoutOnly = false;
};

struct TournamentRoundSectionData {
    std::string Title;
    std::vector<PlayableFixtureContext> Fixtures;
};

/// A table for each group, or else one for the league phase, or else one for a plain league.
std::vector<InternationalGroupSectionData> BuildStandingSections(const TournamentScheduleState& tournament,
                                                                 const TournamentDatabaseSO& database);
/// In calendar order. A plain league's rounds count as knockout rounds here.
std::vector<TournamentRoundSectionData> BuildRoundSections(const TournamentScheduleState& tournament,
                                                           const TournamentDatabaseSO& database, bool knockoutOnly);

}  // namespace pitchmoor
