/*
 * Ranks continental club competitions by searching their id and name for telling words.
 * `MapTournamentToInternationalCompetition` lets only continental club tournaments through to that
 * search, and `GetCompetitionPriority` turns the result into a number that can be compared.
 */
#include "competitions/continental_competition.h"

#include <fmt/core.h>

#include "engine/text/strings.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {

using enum InternationalCompetition;

InternationalCompetition GetInternationalCompetitionForTournament(std::string_view tournamentId,
                                                                  std::string_view displayName) {
    const std::string text = ToLower(fmt::format("{} {}", tournamentId, displayName));
    const auto says = [&](std::string_view word) { return text.find(word) != std::string::npos; };
    // The first match wins, so a text with both "champions" and "europa" counts as the Champions
    // League.
    if (says("champions")) return ChampionsLeague;
    if (says("europa") || says("euro league") || says("euroleague")) return EuropaLeague;
    return says("conference") ? ConferenceLeague : None;
}

InternationalCompetition MapTournamentToInternationalCompetition(const TournamentDefinitionSO* tournament) {
    // The scope keeps a domestic cup with "champions" in its name from being ranked as
    // continental.
    if (!tournament || tournament->GetScope() != TournamentScope::ContinentalClub) return None;
    return GetInternationalCompetitionForTournament(tournament->GetTournamentId(), tournament->GetDisplayName());
}

int GetCompetitionPriority(InternationalCompetition competition) {
    switch (competition) {
        case ChampionsLeague: return 3;
        case EuropaLeague: return 2;
        case ConferenceLeague: return 1;
        default: return 0;
    }
}

}  // namespace pitchmoor
