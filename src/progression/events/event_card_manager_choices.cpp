/*
 * Carries out the side that the user swiped an event card to. As a side is chosen, `MayChoose` can
 * hold it back if it involves gems; once the decision is made, `DoEventEffects` takes that side
 * from the current card, applies its effects in their order and saves the career once at the end.
 * The category of an effect decides which part of the game is called and how its amount is read:
 * as a sum, a club id or a number of weeks.
 */
#include <algorithm>

#include "career/announcements.h"
#include "career/energy_manager.h"
#include "career/save/save_manager.h"
#include "economy/adverts/admob_ad_manager.h"
#include "economy/store/iap_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "progression/events/event_card_manager.h"
#include "progression/events/users_manager.h"
#include "services/analytics.h"
#include "world/people/manager.h"

namespace pitchmoor {
namespace {

void TryBuyPopup(std::string_view trigger) {
    IStoreService* store = IAPManager::Service;
    if (!store) return;
    // The trigger finds the popup, and the purchase uses the item and placement that came with it.
    // When there is no popup although the store can be reached, nothing is shown.
    if (const auto popup = store->TryGetPopup(trigger, 0)) {
        store->TryBuy(popup->Item.Id, popup->Placement);
    } else if (store->IsUnreachable()) {
        // He chose to see the offer, and the card has gone.
        AnnounceInToast("store/unreachable");
    }
}

void ImproveTeammateRelations(int clubId, int amount) {
    for (Player* teammate : PersonDatabase::Instance->GetTeammatesFromClub(clubId)) {
        teammate->ImproveRelationship(amount);
    }
}

}  // namespace

void EventCardManager::DoEventEffects(bool left) {
    // The card stays current afterwards. With no current card, the decision has no effect.
    if (_currentRandomEvent)
        OnChoiceActions(left ? _currentRandomEvent->LeftEffects : _currentRandomEvent->RightEffects);
}

bool EventCardManager::MayChoose(bool left) const {
    if (!_currentRandomEvent) return true;
    const EventEffects& side = left ? _currentRandomEvent->LeftEffects : _currentRandomEvent->RightEffects;
    // The sign of a gem amount is not looked at, so a side that takes gems is held to the same
    // check as one that gives them.
    const bool paysGems = std::ranges::any_of(side.GetEffects(), [](const Effect& effect) {
        const EffectCategory category = effect.GetEffectCategory();
        return category == EffectCategory::Gems || category == EffectCategory::WatchAd;
    });
    // The order matters: the second call may put a message on the screen, so it is made only for a
    // side with such effects.
    return !paysGems || !AnnounceIfGemsCannotBeKept();
}

void EventCardManager::OnChoiceActions(const EventEffects& side) const {
    // `Apply` dereferences the player, so without one the whole side is dropped and nothing is
    // saved.
    if (!GameManager::Instance->GetMyPlayer()) return;
    for (const Effect& effect : side.GetEffects()) Apply(effect);
    SaveManager::Instance->SaveData(/*showNotification=*/false);
}

void EventCardManager::Apply(const Effect& effect) const {
    GameManager& career = *GameManager::Instance;
    Player& user = *career.GetMyPlayer();
    const int amount = TruncateToInt(effect.GetEffectAmount());
    // The two roundings differ below zero: -2.5 becomes -2 as an amount but -3 as a relation
    // change. For 2.5 both give 2.
    const int relationChange = FloorToInt(effect.GetEffectAmount());

    switch (effect.GetEffectCategory()) {
        case EffectCategory::Salary: return career.GetBalance().AddToSalaryBalance(amount);
        case EffectCategory::Gems:
            // Asked as the side was chosen, in `MayChoose`.
            if (!career.GetBalance().AddToGemBalance(amount))
                Log::Error("EventCardManager: The card's gems were lost.");
            return;
        case EffectCategory::ManagerRelations:
            // The user may have no manager, and then the effect does nothing.
            if (Manager* manager = FindUsersManager()) manager->ImproveRelationship(relationChange);
            return;
        case EffectCategory::TeammateRelations:
            return ImproveTeammateRelations(user.GetCurrentClubID(), relationChange);
        case EffectCategory::Stat: return user.GetPlayerStats().UpgradeStat(effect.GetEffectStat(), amount);
        case EffectCategory::RandomStat:
            // The end of the range is excluded, so the draw runs from 0 to `kPlayerStatCount` - 1.
            return user.GetPlayerStats().UpgradeStat(static_cast<PlayerStatType>(Random::Range(0, kPlayerStatCount)),
                                                     amount);
        case EffectCategory::ContractOffer:
        case EffectCategory::RandomContractOffer:
            // The amount is a club id here. A negative one, which can remain when no club could be
            // drawn for the offer, adds nothing.
            if (amount >= 0) career.AddClubToInterestedClubs(amount, /*force=*/false);
            return;
        case EffectCategory::Injury: return career.SetInjury(amount);
        case EffectCategory::Captaincy: return career.MakeCaptain();
        case EffectCategory::WatchAd:
            // The card is used with the career, so the advert's gems go with it.
            if (AdmobAdManager::Instance) AdmobAdManager::Instance->ShowRewardedAd(amount, GemsGoWith::Career);
            return;
        case EffectCategory::Energy:
            if (EnergyManager::Instance) EnergyManager::Instance->AddEnergy(amount);
            return;
        case EffectCategory::RateGame: return RateGame();
        case EffectCategory::SpecialOfferGems: return TryBuyPopup("special_offer_gems");
        case EffectCategory::GoToStore: return OpenScreen(CanvasKey::StoreMenu);
        // Has a caption in `TrainingEffect`, but changes nothing when a card is answered.
        case EffectCategory::WeeklyTraining: return;
    }
}

void EventCardManager::RateGame() const {
    Analytics::LogEvent("rate_game_event");
    if (Application::GetPlatformName() != "iOS") Application::OpenUrl(_deck._storePageUrl);
    // From now on `RandomEvent::CheckEffects` rules out cards with a rating effect from the random
    // pick. The key records that the card was answered so, not that a rating was given.
    Preferences::SetInt(RandomEvent::kRatedKey, 1);
}

}  // namespace pitchmoor
