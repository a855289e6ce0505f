#pragma once

#include "career/save/save_data.h"

namespace pitchmoor {

/// Gives the competitions of a career saved by an older version of the game the ids that they have now, wherever the
/// record names one.
void RenameRetiredTournamentIds(SaveData& save);

}  // namespace pitchmoor
