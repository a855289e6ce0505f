#pragma once

#include <string>

#include "world/reference/tournament_database.h"

namespace pitchmoor {

/// What a newcomer can expect to be at a club.
enum class CreatePlayerSquadRole { StarPlayer, Starter, Rotation, Backup, Prospect };
inline constexpr std::size_t kSquadRoleCount = 5;

CreatePlayerSquadRole GetSquadRole(int playerRating, int clubRating);
/// The role as the player reads it.
std::string GetSquadRoleName(CreatePlayerSquadRole role);
/// 1 to 5.
int GetStarCount(int clubRating);

/// Up to three different clubs of a country, drawn anew at each call: one of its lowest league, one in between, and
/// the best of its top league.
ClubList ProposeClubs(const TournamentDatabaseSO& database, const NationDefinitionSO& nation);

}  // namespace pitchmoor
