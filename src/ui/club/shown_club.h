#pragma once

#include "shell/canvas_key.h"
#include "shell/settable.h"

namespace pitchmoor {

/// -1 without a career or a club.
int GetUsersClubId();
/// The id of the club that a screen was given, or else of the user's.
int GetShownClubId(const ScreenData& data);
/// Opens a screen about a club.
void OpenForClub(CanvasKey screen, int clubId);

}  // namespace pitchmoor
