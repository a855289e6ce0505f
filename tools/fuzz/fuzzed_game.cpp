/*
 * Drives a small game with input from a fuzzer. A remote value or save is put on disk first, then
 * the game boots, and then the store, the offers or a few turns are played through. Most results
 * are dropped, because the calls only have to return.
 */
#include "fuzz/fuzzed_game.h"

#include "economy/add_economy.h"
#include "economy/offers/offer_popup_system.h"
#include "economy/store/iap_manager.h"
#include "engine/io/files.h"
#include "engine/io/json_fields.h"
#include "services/local_remote_config.h"

namespace pitchmoor {
namespace {

constexpr int kFramesUntilStoreIsReady = 30;
constexpr int kTurns = 4;
constexpr int kGemCost = 100;

}  // namespace

FuzzedGame::FuzzedGame() {
    options.logSink = [](LogLevel, std::string_view) {};
    Restart();
    settings.linkRewards = {{"gems", {BenefitType::Gems, 100}}, {"pro", {BenefitType::Pro, 60}}};
}

void FuzzedGame::Compose(Node& game) {
    AddEconomy(game);
    game.AddChild("Offers").Add<OfferPopupSystem>(OfferPopupSystem::Settings{});
}

void FuzzedGame::PublishRemoteValue(const std::string& key, std::string_view text) {
    // The file is replaced whole, so a second call drops the key published before. The text is
    // stored as a JSON string, not as nested JSON.
    Files::Replace(LocalRemoteConfig::kFileName, ToText(Json{{key, text}}));
}

void FuzzedGame::BrowseStore() {
    // Frames must pass before the store is asked for anything.
    Step(kFramesUntilStoreIsReady);
    IStoreService& store = *IAPManager::Service;
    store.NotifyStoreVisited();
    for (const StoreTabView& tab : store.GetTabs()) store.GetItems(tab.Id);
    for (const char* trigger : {"create_player_gems", "special_offer_gems"}) store.TryGetPopup(trigger, kGemCost);

    OfferPopupSystem& offers = *OfferPopupSystem::Instance;
    offers.TryShowNotEnoughGemsOffer(kGemCost);
    offers.NotifyBeforeMatch();
    offers.NotifyMatchEnded();
    offers.NotifyEndOfSeason();
    offers.NotifyLevelUp();
    offers.NotifyAdEnded();
    offers.TriggerEvent("event");
}

void FuzzedGame::ContinueCareer() {
    Boot();
    Saves().LoadPreview(0);
    // A refused save ends the run here, before any turn or SaveData.
    if (!Saves().LoadGame(0)) return;
    // For a player who is old enough, the clock waits at the retirement screen.
    for (int turn = 0; turn < kTurns && User().GetAge() < MiscSettings::Instance->RetirementAge; ++turn) PlayOn();
    // Saving also puts the state reached from the loaded data through the writer.
    Saves().SaveData(/*showNotification=*/false);
}

}  // namespace pitchmoor
