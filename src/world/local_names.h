#pragma once

#include <string>
#include <string_view>

#include "world/reference/tournament_enums.h"

/// Names as the player reads them. Definitions keep the English name, which look-ups and saves rely on.
namespace pitchmoor {

struct ClubDefinitionSO;
struct NationDefinitionSO;
struct TournamentDefinitionSO;

std::string LocalName(const NationDefinitionSO& nation);
/// Only a national team's name differs between languages.
std::string LocalName(const ClubDefinitionSO& team);
/// National teams' tournaments have a name in each language; club competitions keep their own.
std::string LocalName(const TournamentDefinitionSO& tournament);
/// The same for a tournament known only by its id and English name, as in a trophy.
std::string LocalTournamentName(std::string_view tournamentId, std::string_view englishName);
/// "Midweek" or "Weekend".
std::string LocalName(CalendarSlotType slot);

}  // namespace pitchmoor
