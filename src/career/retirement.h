#pragma once

namespace pitchmoor {

/// Pays the reward, deletes the save and empties the world, so that the next career starts clean in season 1.
/// Does nothing, and pays nothing, when no career is running.
void RetireCareer(int gemsEarned);

}  // namespace pitchmoor
