#pragma once

#include <vector>

namespace pitchmoor {

class Club;
class Player;

/// The user's club-mates, those he gets on with best first.
std::vector<Player*> GetClubTeammates(const Club& club);
/// The registry's footballers of a nation, made up to five with new ones of the team's rating.
std::vector<Player*> CreateInternationalTeammates(int nationId, const Club& team);

}  // namespace pitchmoor
