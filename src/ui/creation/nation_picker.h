#pragma once

#include <functional>

#include "shell/kit/dropdown.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

/// The world's nations that pass a test, by name.
NationList NationsByName(const std::function<bool(const TournamentDatabaseSO&, const NationDefinitionSO&)>& test);
/// Those with a national team.
NationList GetNationalities();
/// Those with at least two leagues and a club that plays in one.
NationList GetStartingCountries();
/// The nation's clubs that play in a league, by name.
ClubList GetLeagueClubs(const TournamentDatabaseSO& database, const NationDefinitionSO& nation);

/// Fills the dropdown and selects, silently, the wanted nation, or else the language's home, or else the first.
/// Gives the selected nation; null for an empty list.
const NationDefinitionSO* OfferNations(Dropdown& dropdown, const NationList& nations, int wantedNationId);

}  // namespace pitchmoor
