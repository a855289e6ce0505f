/*
 * Turns a season's schedule into JSON. ReportSeason walks the tournaments and has Report build an
 * object for each, joining the played schedule with definitions from the generator's database.
 * ScheduleGeneratorV2::Instance must therefore exist before the call. The ordered JSON type keeps
 * keys in the order written here.
 */
#include "driver/season_report.h"

#include <nlohmann/json.hpp>

#include "competitions/schedule_generator_v2.h"
#include "competitions/season_schedule_state.h"
#include "competitions/standings.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

using Json = nlohmann::ordered_json;

Json Report(const TournamentScheduleState& tournament, const TournamentDatabaseSO& database) {
    Json fixtures = Json::array();
    std::vector<const ScheduledFixtureState*> played;
    for (const ScheduleRoundState& round : tournament.GetRounds()) {
        for (const ScheduledFixtureState& fixture : round.GetFixtures()) {
            // A fixture becomes a plain array, so readers depend on the position of each value.
            // Fixtures without a result are listed too.
            fixtures.push_back({fixture.GetWeek(), static_cast<int>(fixture.GetSlot()), fixture.GetHomeClubId(),
                                fixture.GetAwayClubId(), fixture.GetHomeGoals(), fixture.GetAwayGoals(),
                                fixture.GetWinnerClubId()});
            // Only fixtures with a result count towards the standings.
            if (fixture.HasResult()) played.push_back(&fixture);
        }
    }

    const TournamentDefinitionSO* definition = database.GetTournamentById(tournament.GetTournamentId());
    const auto* league = definition ? definition->As<LeagueTournamentDefinitionSO>() : nullptr;
    const auto* cup = definition ? definition->As<KnockoutTournamentDefinitionSO>() : nullptr;
    // An id without a definition leaves league, cup and nation null. The tournament is still
    // reported, with -1 for nation and tier and an empty table.
    const NationDefinitionSO* nation = league ? league->GetNation() : cup ? cup->GetNation() : nullptr;
    Json table = Json::array();
    if (league) {
        // Only club ids are kept, so a club's place is its position in the array. Cups keep an
        // empty table.
        for (const GroupStandingRow& row : ScheduleStandingsService::BuildStandings(played, database))
            table.push_back(row.ClubId);
    }

    return {{"id", tournament.GetTournamentId()},
            {"scope", NameOf(tournament.GetScope())},
            {"format", NameOf(tournament.GetFormat())},
            {"nationId", nation ? nation->GetNationId() : -1},
            {"tier", league ? league->GetLeagueTier() : -1},
            {"table", std::move(table)},
            {"fixtures", std::move(fixtures)}};
}

}  // namespace

std::string ReportSeason(int season, const SeasonScheduleState& schedule) {
    const TournamentDatabaseSO& database = *ScheduleGeneratorV2::Instance->GetDatabase();
    Json tournaments = Json::array();
    for (const auto& tournament : schedule.GetTournaments()) {
        tournaments.push_back(Report(*tournament, database));
    }
    // Without an indent argument, dump() puts everything on one line.
    return Json{{"season", season}, {"tournaments", std::move(tournaments)}}.dump();
}

}  // namespace pitchmoor
