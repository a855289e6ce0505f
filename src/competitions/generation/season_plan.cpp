/*
 * Filters and sorts the season's tournaments, then splits them into immediate and deferred lists
 * that both keep the sorted order. The play-off index is built separately from the whole database,
 * so it also covers leagues that are not active in the season.
 */
#include "competitions/generation/season_plan.h"

#include <algorithm>

#include "engine/text/formats.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

bool IsDrawnBefore(const TournamentDefinitionSO* a, const TournamentDefinitionSO* b) {
    // A higher priority goes first, but a lower week or slot does: priority 10 precedes 5, and
    // week 1 precedes week 4.
    if (a->GetPriority() != b->GetPriority()) return a->GetPriority() > b->GetPriority();
    if (a->GetStartWeek() != b->GetStartWeek()) return a->GetStartWeek() < b->GetStartWeek();
    if (a->GetPreferredSlot() != b->GetPreferredSlot()) return a->GetPreferredSlot() < b->GetPreferredSlot();
    return NameLess(a->GetDisplayName(), b->GetDisplayName());
}

TournamentList GetOrderedTournaments(const TournamentDatabaseSO& database, int season) {
    TournamentList tournaments = database.GetTournaments();
    std::erase_if(tournaments, [&](const auto* tournament) { return !tournament->IsActiveInSeason(season); });
    std::ranges::stable_sort(tournaments, IsDrawnBefore);
    return tournaments;
}

}  // namespace

SeasonPlan::SeasonPlan(const TournamentDatabaseSO& database, int season) : _season(season) {
    for (const auto* tournament : GetOrderedTournaments(database, season)) {
        (tournament->IsDeferredGenerationMode() ? _deferred : _immediate).push_back(tournament);
    }
    IndexPlayoffFeeders(database);
}

void SeasonPlan::IndexPlayoffFeeders(const TournamentDatabaseSO& database) {
    LeagueList leagues = database.GetLeagueTournaments();
    for (const auto* tournament : database.GetTournaments()) {
        // Disabled leagues are added only so that their play-offs get an entry below.
        const auto* league = tournament->As<LeagueTournamentDefinitionSO>();
        if (league && !league->GetEnabled()) leagues.push_back(league);
    }
    for (const auto* league : leagues) {
        for (const auto& rule : league->GetPositionRules()) {
            if (!rule.IsPlayoffEntryRule()) continue;
            // The lookup creates the entry even for a disabled league, so GetPlayoffFeeders then
            // returns an empty list instead of throwing.
            LeagueList& feeders = _feeders[rule.GetTargetTournament()];
            // A league's rules are handled together, so comparing with the last feeder is enough
            // to prevent duplicates.
            if (league->GetEnabled() && (feeders.empty() || feeders.back() != league)) feeders.push_back(league);
        }
    }
}

}  // namespace pitchmoor
