/*
 * Answers the browser's questions about nations, competitions and clubs from the database, the
 * season's schedule and the qualified clubs. Each list is built anew on the call, and sorting or
 * filtering touches that list rather than the database. The participants of a competition take the
 * most work, as they come from the first source that knows any.
 */
#include "ui/world/world_lists.h"

#include <algorithm>

#include "competitions/schedule_generator_v2.h"
#include "engine/text/formats.h"
#include "ui/club/league_ranking.h"
#include "world/local_names.h"

namespace pitchmoor {
namespace {

ClubList FindParticipants(const TournamentDatabaseSO& database, const TournamentDefinitionSO& tournament) {
    const ScheduleGeneratorV2& schedule = *ScheduleGeneratorV2::Instance;
    // A league's roster is final here: even an empty one doesn't go on to the sources below.
    if (const auto* league = tournament.As<LeagueTournamentDefinitionSO>())
        return schedule.GetRosters().GetLeagueClubsForSchedule(*league);

    ClubList clubs;
    // The filter accepts every round, so a club with a row in the standings is taken whatever its
    // stage.
    if (const TournamentScheduleState* scheduled = FindScheduledTournament(tournament.GetTournamentId())) {
        for (const auto& row : BuildStandingsRows(*scheduled, [](const auto&) { return true; }))
            clubs.push_back(row.Club);
    }
    if (clubs.empty()) clubs = schedule.GetRuntimeQualifiedClubs(tournament.GetTournamentId());
    const auto* cup = tournament.As<KnockoutTournamentDefinitionSO>();
    // Last resort for a national cup with no known entrants: the domestic clubs of its nation.
    // Other competitions stay empty.
    return clubs.empty() && cup && cup->GetNation() ? database.GetDomesticClubsForNation(cup->GetNation()) : clubs;
}

}  // namespace

NationList GetNationsWithLeagues(const TournamentDatabaseSO& database) {
    NationList nations;
    for (const LeagueTournamentDefinitionSO* league : database.GetLeagueTournaments()) {
        // A nation with two leagues is added once, and a league without a nation is skipped.
        if (league->GetNation() && std::ranges::count(nations, league->GetNation()) == 0)
            nations.push_back(league->GetNation());
    }
    std::ranges::stable_sort(nations, NameLess, [](const auto* nation) { return LocalName(*nation); });
    return nations;
}

TournamentList GetInternationalTournaments(const TournamentDatabaseSO& database) {
    TournamentList tournaments = database.GetTournaments();
    std::erase_if(tournaments, [](const TournamentDefinitionSO* tournament) {
        const TournamentScope scope = tournament->GetScope();
        return !tournament->GetEnabled() || scope == TournamentScope::DomesticLeague ||
               scope == TournamentScope::DomesticCup;
    });
    std::ranges::stable_sort(tournaments, NameLess, [](const auto* tournament) { return LocalName(*tournament); });
    return tournaments;
}

TournamentList GetTournamentsOfNation(const TournamentDatabaseSO& database, int nationId) {
    const LeagueList leagues = database.GetLeagueTournamentsForNationId(nationId);
    TournamentList tournaments(leagues.begin(), leagues.end());
    // Cups go after the leagues and nothing is sorted, so the database's own order remains within
    // each part.
    std::ranges::copy(database.GetDomesticCupsForNation(database.GetNationById(nationId)),
                      std::back_inserter(tournaments));
    return tournaments;
}

ClubList GetTournamentClubs(const TournamentDatabaseSO& database, const TournamentDefinitionSO& tournament) {
    ClubList clubs = FindParticipants(database, tournament);
    std::ranges::stable_sort(clubs, NameLess, &ClubDefinitionSO::GetClubName);
    return clubs;
}

}  // namespace pitchmoor
