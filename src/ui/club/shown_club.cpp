/*
 * Settles which club a screen is about, and opens screens for a given club.
 */
#include "ui/club/shown_club.h"

#include "career/game_manager.h"
#include "shell/navigation.h"
#include "world/club.h"

namespace pitchmoor {

int GetUsersClubId() {
    const Player* player = GameManager::Instance->GetMyPlayer();
    return player ? player->GetCurrentClubID() : -1;
}

// The pointer form of any_cast yields null for other content instead of throwing, so such data
// falls back to the user's club.
int GetShownClubId(const ScreenData& data) {
    const auto* club = std::any_cast<std::shared_ptr<Club>>(&data);
    return club && *club ? (*club)->GetClubID() : GetUsersClubId();
}

void OpenForClub(CanvasKey screen, int clubId) {
    Navigation::Instance->OpenMenu(screen, GameManager::Instance->GetCompatibilityClub(clubId));
}

}  // namespace pitchmoor
