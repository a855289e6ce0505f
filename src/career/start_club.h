#pragma once

#include <optional>

#include "career/create_player_settings.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

/// Where a career begins.
struct StartClub {
    const ClubDefinitionSO* club;
    /// The next better club of its country, which follows the newcomer from the first day; null for the best.
    const ClubDefinitionSO* admirer;
};

/// The wanted club, or one drawn to suit the starting rating. None, with the reason logged, when there is no such club.
std::optional<StartClub> ChooseStartClub(const TournamentDatabaseSO& database, const CreatePlayerSettings& settings);

}  // namespace pitchmoor
