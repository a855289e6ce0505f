#pragma once

#include <string_view>

#include "world/competition_kinds.h"
#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

/// The rank of continental competition that a tournament's id and name suggest, whatever its scope.
InternationalCompetition GetInternationalCompetitionForTournament(std::string_view tournamentId,
                                                                  std::string_view displayName);
/// The same for a continental club competition; `None` for any other tournament, or none.
InternationalCompetition MapTournamentToInternationalCompetition(const TournamentDefinitionSO* tournament);
/// From 3 for the best competition to 0 for none.
int GetCompetitionPriority(InternationalCompetition competition);

}  // namespace pitchmoor
