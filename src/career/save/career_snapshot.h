#pragma once

#include "career/save/save_data.h"

namespace pitchmoor {

/// The running career, from everyone who holds a part of it.
SaveData CaptureCareer();

/// What the title screen needs: only the player and his online name.
SaveData SavePreview(const SaveData& save);

/// Throws `DataError` for a record from which no career could run.
void CheckCareer(const SaveData& save);

/// Hands a checked record out to its owners, in the order in which they depend on each other.
void RestoreCareer(SaveData save);

}  // namespace pitchmoor
