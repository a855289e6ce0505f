#pragma once

#include <functional>
#include <vector>

#include "competitions/tournament_schedule_state.h"
#include "world/position_spot.h"
#include "world/reference/tournament_database.h"
#include "world/season_result.h"

/// The tables that screens show, worked out from the played fixtures of the running season.
namespace pitchmoor {

struct LeagueTableRowData {
    const ClubDefinitionSO* Club = nullptr;
    SeasonResult Season;
    PositionSpot Spot = PositionSpot::None;
};
using TableRows = std::vector<LeagueTableRowData>;

/// Null without a season, or when the tournament is not part of it.
const TournamentScheduleState* FindScheduledTournament(std::string_view tournamentId);
/// The first continental club competition in which the club has a fixture with both sides known; null for none.
const TournamentScheduleState* FindInternationalTournament(int clubId);
/// The league that the club plays in this season; null for none.
const LeagueTournamentDefinitionSO* FindLeagueOf(int clubId);

/// The table of the rounds that pass the test, with every club that has a fixture in them and no zones.
TableRows BuildStandingsRows(const TournamentScheduleState& tournament,
                             const std::function<bool(const ScheduleRoundState&)>& counts);
/// The table of the club's league, with its zones.
TableRows BuildDomesticLeagueRows(int clubId);
/// The table of the club's group in a continental competition.
TableRows BuildInternationalRows(int clubId);

/// Positions count from 1.
PositionSpot ResolvePositionSpot(const LeagueTournamentDefinitionSO& league, int position);
/// The competition that the league's places of a continental zone lead to; null for none or any other zone.
const TournamentDefinitionSO* FindZoneCompetition(const LeagueTournamentDefinitionSO& league, PositionSpot spot);
/// Such as "3rd"; "-" for a club in no league.
std::string GetLeagueRanking(int clubId);

}  // namespace pitchmoor
