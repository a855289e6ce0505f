/*
 * Registers both player-creation flows, the new and the legacy one, each through a `Navigation`
 * method of its own.
 */
#include "app/areas.h"
#include "shell/navigation.h"
#include "ui/creation/create_player_flow.h"
#include "ui/creation/legacy/create_my_player.h"

namespace pitchmoor {

void AddCreationScreens() {
    Navigation::Instance->AddNewCreatePlayerScreen().Add<CreatePlayerFlow>();
    Navigation::Instance->AddLegacyCreatePlayerScreen().Add<CreateMyPlayer>();
}

}  // namespace pitchmoor
