/*
 * Sells energy for gems or for watching an advert. The display embeds one card per product, and a
 * tap on a card asks through the confirmation overlay before the purchase branches by product
 * type. Gem purchases check the balance, deliver the energy and then take the gems, while advert
 * refills are delivered only when the rewarded advert calls back. Both paths end by reopening the
 * shop.
 */
#include "economy/views/energy_store_display.h"

#include "career/announcements.h"
#include "career/energy_manager.h"
#include "career/game_manager.h"
#include "economy/adverts/admob_ad_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "services/analytics.h"

namespace pitchmoor {
namespace {

constexpr std::chrono::hours kForever{99999};
constexpr const char* kAdvertRewardType = "energy_refill";

std::string GetName(const EnergyIAP& product) {
    // Advert products are worded as refills; only Unlimited is told apart.
    if (product.Type != EnergyIAPType::Unlimited) {
        return Localization::Translate("refill_energy_name", {Counted("AMOUNT", product.RefillAmount)});
    }
    if (product.UnlimitedEnergyForever) return Localization::Translate("unlimited_energy_forever_name");
    return Localization::Translate("unlimited_energy_name", {Counted("TIME", product.UnlimitedTimeInHours)});
}

std::string GetAmountText(const EnergyIAP& product) {
    if (product.Type != EnergyIAPType::Unlimited) return "+" + FormatCount(product.RefillAmount);
    if (product.UnlimitedEnergyForever) return "∞";
    return Localization::Translate("unlimited_energy_hours", {Counted("HOURS", product.UnlimitedTimeInHours)});
}

// The gem price is passed on for advert products too, and OfferItem compares it with the balance
// before it lets the button work.
ShopGood Describe(const EnergyIAP& product) {
    return {product.Type == EnergyIAPType::Unlimited ? "Energy/flash_unl" : "Energy/flash", GetName(product),
            product.Type == EnergyIAPType::AdForEnergy ? Localization::Translate("watchad")
                                                       : FormatCount(product.GemPrice) + "   <sprite name=\"gem\">",
            product.GemPrice};
}

// Expects a Refill or an Unlimited product. Whatever is not a Refill lands in the unlimited
// branches, so advert products must go through RefillForAdvert, as AskToBuy sees to.
void Deliver(const EnergyIAP& product, EnergyManager& energy) {
    if (product.Type == EnergyIAPType::Refill) {
        energy.AddEnergy(product.RefillAmount);
        Analytics::LogEvent(fmt::format("refill_energy_{}", product.RefillAmount));
    } else if (product.UnlimitedEnergyForever) {
        energy.ActivateUnlimitedForHours(kForever);
        Analytics::LogEvent("unlimited_energy_forever");
    } else {
        energy.ActivateUnlimitedForHours(std::chrono::hours(product.UnlimitedTimeInHours));
        Analytics::LogEvent(fmt::format("unlimited_energy_{}", product.UnlimitedTimeInHours));
    }
}

void BuyForGems(const EnergyIAP& product) {
    auto* energy = Scene::Find<EnergyManager>(Inactive::Include);
    Balance& balance = GameManager::Instance->GetBalance();
    // The announcement is evaluated last, so a player hears of it only when the energy manager
    // exists and the gems cover the price.
    if (energy && balance.CheckBalance(BalanceType::Gem, product.GemPrice) && !AnnounceIfGemsCannotBeKept()) {
        // The energy lies in the preferences beside the gems: delivered first, it goes in the spend's one write.
        Deliver(product, *energy);
        static_cast<void>(balance.MakeGemPurchase(product.GemPrice, GemsGoWith::Preferences));
    }
    // Reached whether or not anything was bought.
    ReopenShop();
}

void RefillForAdvert(int amount) {
    if (!AdmobAdManager::Instance)
        return Log::Error("Cannot show energy refill rewarded ad because AdmobAdManager is missing.");
    // Runs after the advert, when this function may long have returned: it holds the amount by
    // value and looks the manager up at that moment.
    const auto refill = [amount] {
        if (auto* energy = Scene::Find<EnergyManager>(Inactive::Include)) energy->AddEnergy(amount);
        Analytics::LogEvent("refill_energy_rewardedAd");
        ReopenShop();
    };
    AdmobAdManager::Instance->ShowRewardedAd(refill, kAdvertRewardType);
}

void AskToBuy(const EnergyIAP& product) {
    if (!ConfirmPurchaseOverlay::Instance) return;
    // The product is copied into the callback, because the reference need not outlive the
    // question.
    ConfirmPurchaseOverlay::Instance->ShowOverlay(
        [product] {
            product.Type == EnergyIAPType::AdForEnergy ? RefillForAdvert(product.RefillAmount) : BuyForGems(product);
        },
        Describe(product));
}

}  // namespace

EnergyOfferItem::EnergyOfferItem(Node& node, std::string buttonName) : OfferItem(node, std::move(buttonName)) {
    Label(_amountText, Theme::kHeading.In(Theme::kGold)).Into(GetCorner());
}

void EnergyOfferItem::SetEnergyOfferItem(const EnergyIAP& product) {
    // A type without a name leaves the card as it was, apart from hiding the amount.
    if (NameOf(product.Type).empty()) return _amountText->SetShown(false);
    SetText(_amountText, GetAmountText(product));
    SetOfferItem(Describe(product), [product] { AskToBuy(product); });
}

// The slots are counted from _energyIaps after the move into it, which works because that member
// is declared first; swapping the two declarations would break it. The vector has its final size
// before Ref is given its elements, so they stay in place.
EnergyStoreDisplay::EnergyStoreDisplay(Node& node, std::vector<EnergyIAP> energyIaps)
    : Component(node), _energyIaps(std::move(energyIaps)), _energyOfferItems(_energyIaps.size()) {
    Element grid = Grid(2).Gap(Theme::kGap);
    for (int index = 0; auto& slot : _energyOfferItems) {
        grid.Append(Embed<EnergyOfferItem>(fmt::format("energy_{}", index++)).Ref(slot));
    }
    Mount(node, std::move(grid));
}

// Cards and products share an index. The constructor leaves the cards unfilled, so this has to run
// before they show a product, and again after the gem balance changes, since the buttons are
// judged against it here.
void EnergyStoreDisplay::SetEnergyIAPs() {
    for (std::size_t i = 0; i < _energyIaps.size(); ++i) _energyOfferItems[i]->SetEnergyOfferItem(_energyIaps[i]);
}

}  // namespace pitchmoor
