#pragma once

namespace pitchmoor {

class Matchday;

/// The trophy and the newspaper that are due when the user's club has won a final or finished its league.
void HonourUsersClub(const Matchday& matchday);

}  // namespace pitchmoor
