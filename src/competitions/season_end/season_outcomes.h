#pragma once

#include <functional>

#include "competitions/club_lists.h"
#include "competitions/season_end/season_outcome_context.h"

namespace pitchmoor {

class SeasonNews;
class SeasonScheduleState;

/// The season whose outcomes are worked out.
struct PlayedSeason {
    const TournamentDatabaseSO& database;
    const SeasonScheduleState& schedule;
    /// A league without an entry has its authored clubs.
    const ClubListsByTournamentId& leagueClubs;
    /// The tier in which a club played, or -1.
    std::function<int(const ClubDefinitionSO&)> leagueTierOf;
    bool logQualificationAllocations = false;

    const ClubList& GetMembers(const LeagueTournamentDefinitionSO& league) const;
};

/// Works out next season's leagues and qualifiers. With `news` this is the real season end, and the user's titles are
/// recorded and his news queued; without, nothing changes.
SeasonOutcomePreviewContext BuildSeasonOutcomePreviewContext(const PlayedSeason& season, SeasonNews* news);

/// A transfer that was completed at this season's end already counts.
bool IsMyCurrentClub(const ClubDefinitionSO& club);

}  // namespace pitchmoor
