#include "app/areas.h"
#include "shell/navigation.h"
#include "ui/creation/create_player_flow.h"

namespace pitchmoor {

void AddCreationScreens() {
    Navigation::Instance->AddNewCreatePlayerScreen().Add<CreatePlayerFlow>();
}

}  // namespace pitchmoor
