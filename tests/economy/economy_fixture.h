#pragma once

#include "career/add_career.h"
#include "career/game_manager.h"
#include "economy/add_economy.h"
#include "economy/store/iap_manager.h"
#include "services/services.h"
#include "support/engine_test.h"
#include "support/fake_presenters.h"

namespace pitchmoor {

/// The shipped store and adverts on the real wallet and the local services, without screens.
class EconomyTest : public EngineTest {
protected:
    /// Starts the game on the same data folder, and lets the services answer. No career is running.
    void Launch() {
        Restart();
        Node& game = Scene::Root().AddChild("Game", /*active=*/false);
        AddServices(game);
        AddCareer(game);
        AddEconomy(game);
        sheet = &game.Add<FakePurchaseSheet>();
        advert = &game.Add<FakeAdvertPlaceholder>();
        game.SetActive(true);
        Settle();
    }
    void Settle() { Step(15); }

    static IStoreService& Store() { return *IAPManager::Service; }
    static Balance& Wallet() { return GameManager::Instance->GetBalance(); }
    static int Gems() { return Wallet().GetBalance(BalanceType::Gem); }

    FakePurchaseSheet* sheet = nullptr;
    FakeAdvertPlaceholder* advert = nullptr;
};

}  // namespace pitchmoor
