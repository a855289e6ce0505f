/*
 * Starts the game-services core when the scene has one and announces success through a signal; a
 * failure raises nothing.
 */
#include "services/game_services.h"

#include "engine/core/scene.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

template <class Action>
void IgnoreFailure(Action action) {
    try {
        action();
    } catch (const std::exception&) {
        // The game plays on without the service.
    }
}

}  // namespace

void LocalGameServices::Initialize(const std::string& environment, std::function<void(bool)> completion) {
    AnswerLater([success = !IsBlank(environment), completion] { completion(success); });
}

void InitializeGameServices::OnCreate() {
    auto* core = Scene::Find<IGameServices>();
    if (!core) return;
    const auto announce = [](bool success) {
        // Needs a guard of its own: the answer may come after `Initialize` has returned, when the
        // guard around that call no longer covers it.
        if (success) IgnoreFailure([] { OnGameServicesInitialized.Raise(); });
    };
    IgnoreFailure([&] { core->Initialize(_environment, announce); });
}

}  // namespace pitchmoor
