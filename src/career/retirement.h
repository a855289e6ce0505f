#pragma once

namespace pitchmoor {

/// Pays the reward, deletes the save and empties the world, so that the next career starts clean in season 1, and
/// gives true. Does nothing, and pays nothing, when no career is running, nor when the reward could not be kept just
/// now: the player is told why, and the career stays to be retired once it can.
bool RetireCareer(int gemsEarned);

}  // namespace pitchmoor
