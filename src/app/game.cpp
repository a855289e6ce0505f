#include "app/game.h"

#include "app/areas.h"
#include "career/add_career.h"
#include "economy/add_economy.h"
#include "engine/canvas/canvas.h"
#include "engine/core/scene.h"
#include "services/services.h"
#include "shell/frame.h"

namespace pitchmoor {

Game::Game(const EngineOptions& options) : _engine(options) {
    // Built inactive and then switched on: everything exists before anything is created, and the order below is the
    // order in which components are created and subscribe to events.
    Node& scene = Scene::Root().AddChild("Game", /*active=*/false);
    AddServices(scene);
    AddCareer(scene);
    AddEconomy(scene);

    Frame& frame = AddShell(scene);
    AddHubsAndBars(frame);
    AddStartUp(frame);
    AddCreationScreens();
    AddObjectives(scene);
    AddPlayerScreens();
    AddClubAndWorldScreens();
    AddTrainingAndEvents(frame);
    AddAwards(scene);
    AddChat(scene);
    AddContractAndMilestoneScreens();
    AddMatchday(scene);
    AddStoreAndOffers(scene, frame);
    AddAppSettingsAndTools(scene, options.developer);
    scene.SetActive(true);
}

Canvas& Game::GetCanvas() const {
    return *Canvas::Instance;
}

}  // namespace pitchmoor
