/*
 * Runs the store screen with its tabs for gems, challenges and the shop. The constructor builds
 * the fixed parts, while the cards of the store's layout are made by RebuildCards each time the
 * service reports a change. The service and the screen's data can arrive in either order, so
 * HandleServiceReady and SetData each do the work that the other could not do yet. Selecting a tab
 * refills the shops, and the challenges are reached through interfaces that are looked up on each
 * use.
 */
#include "economy/views/store_view.h"

#include "career/announcements.h"
#include "career/energy_manager.h"
#include "career/game_manager.h"
#include "career/tab_container.h"
#include "economy/adverts/admob_ad_manager.h"
#include "economy/store/iap_manager.h"
#include "economy/views/energy_counter.h"
#include "economy/views/energy_store_display.h"
#include "economy/views/placed_cards.h"
#include "economy/views/store_challenges.h"
#include "economy/views/store_item_display.h"
#include "economy/views/store_reach_notice.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/text/formats.h"
#include "shell/menu_bar.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr const char* kIapTabId = "default";
constexpr const char* kIapPlacement = "store";
constexpr int kAdvertGems = 5;

// Inactive objects are included, so the challenges are found even while they are hidden. The
// result can be null, which both callers check.
IStoreChallenges* FindChallenges() {
    return Scene::Find<IStoreChallenges>(Inactive::Include);
}

void RestorePurchases() {
    if (IAPManager::Instance) IAPManager::Instance->RestorePurchases();
}

}  // namespace

StoreView::StoreView(Node& node) : Component(node) {
    Node* gemsTab = nullptr;
    Node* shopTab = nullptr;
    Element content = Column(BuildGemsTab().Ref(gemsTab), Column().Ref(_challengeSlot), BuildShopTab().Ref(shopTab));
    Element tabs = Tabs(Tab("tab_gems", Term("store/tab_gems"), gemsTab),
                        Tab("tab_challenges", Term("store/tab_challenges"), _challengeSlot)
                            .Holding(AlertDot(_liveChallengeCompletedIndicator)),
                        Tab("tab_shop", Term("store/tab_shop"), shopTab));
    PageView& page =
        Page(node, {}, Header(std::move(tabs).Ref(_tabMenu), Embed<StoreReachNotice>()), std::move(content));

    // Gems that were bought on one tab can be spent on the next.
    Listen(_tabMenu->OnTabSelected, [this, &page] {
        // The tabs share the page's one scroll, so a new tab would otherwise open at the old one's
        // position.
        page.GetScroll().ScrollTo(0);
        FillShops();
    });
}

Element StoreView::BuildGemsTab() {
    using Kind = GemOfferItem::Kind;
    using Saving = SpecialOfferItem::Saving;
    // The column behind _iapCardRoot starts empty and marks where RebuildCards puts the layout's
    // cards, between the gifts and the daily deal.
    return Column(Embed<SpecialOfferItem>("starter_pack", Saving::Flag), Embed<GemOfferItem>("daily_gift", Kind::Gift),
                  Embed<GemOfferItem>("advert_gift", Kind::Gift), Column().Gap(kGap).Ref(_iapCardRoot),
                  Embed<GemOfferItem>("daily_deal", Kind::DailyDeal),
                  Embed<SpecialOfferItem>("captains_bundle", Saving::Chip),
                  SmallButton("restore_purchases", Term("store/restore"), ButtonLook::Quiet, "restore")
                      .OnClick(RestorePurchases))
        .Gap(kGap);
}

Element StoreView::BuildShopTab() {
    // Read once, when the screen is built. A damaged asset gives empty lists, and the tab is then
    // built without goods.
    const ShopGoods goods = ShopGoods::FromAssets();
    return Column(Intro(Term("store/money_title"), Term("store/money_explanation")),
                  Embed<StoreItemDisplay>(goods._purchasables).Ref(_storeItemDisplay), Embed<EnergyCounter>(),
                  Embed<EnergyStoreDisplay>(goods._energyIaps).Ref(_energyShop))
        .Gap(kGap);
}

void StoreView::OnEnable() {
    ListenWhileEnabled(IStoreChallenges::OnChallengeStateChanged, [this] {
        RefreshChallengeIndicator();
        RefreshChallengeList();
    });
    ListenWhileEnabled(IAPManager::OnServiceReady, this, &StoreView::HandleServiceReady);
    // Covers a service that was ready before this screen was enabled.
    if (IAPManager::Service) HandleServiceReady(*IAPManager::Service);
    RefreshChallengeIndicator();
}

// With the service gone, RebuildCards only empties the column until HandleServiceReady runs again.
void StoreView::OnDisable() {
    _serviceEvents.clear();
    _storeService = nullptr;
}

void StoreView::HandleServiceReady(IStoreService& service) {
    _storeService = &service;
    // Clearing first keeps a repeated call from subscribing twice, which would rebuild the cards
    // twice for each change.
    _serviceEvents.clear();
    _serviceEvents.push_back(service.ItemChanged.Subscribe([this] { RebuildCards(); }));
    _serviceEvents.push_back(service.PricesUpdated.Subscribe([this] { RebuildCards(); }));
    _serviceEvents.push_back(service.LayoutChanged.Subscribe([this] { RebuildCards(); }));
    _serviceEvents.push_back(service.PurchaseSucceeded.Subscribe([this] { RefreshChallengeList(); }));
    // SetData could not report the visit if it ran before the service was there, so it is reported
    // now.
    if (_hasOpenedStore) service.NotifyStoreVisited();
    RebuildCards();
}

void StoreView::SetData(const ScreenData& data) {
    // Set before the rest, because RefreshChallengeList does nothing until the store has been
    // opened.
    _hasOpenedStore = true;
    if (_storeService) _storeService->NotifyStoreVisited();
    SetMenuBarVisible(true);
    // The cast gives null when the data holds something other than a TabContainer, and the first
    // tab is then chosen.
    const auto* tab = std::any_cast<TabContainer>(&data);
    _tabMenu->InitializeTabs(tab ? tab->SelectedTab : 0);
    RebuildCards();
    // The challenges are brought up to date before the list and the alert dot, which are refreshed
    // from them below.
    if (IStoreChallenges* challenges = FindChallenges()) challenges->InitializeOrRefresh();
    RefreshChallengeList();
    RefreshChallengeIndicator();
}

// Starts over from an empty column each time. Pack, pack, offer, pack gives a grid with two packs,
// the offer by itself, and a second grid with the last pack.
void StoreView::RebuildCards() {
    _iapCardRoot->DestroyChildren();
    if (!_storeService) return;

    // Packs that follow one another share a grid.
    Node* grid = nullptr;
    for (const StoreItemView& item : _storeService->GetItems(kIapTabId)) {
        const std::optional<CardTemplate> cardTemplate = _cardTemplates.TryGet(item.CardTemplateId);
        // An item with an unknown template is left out and does not end the current grid.
        if (!cardTemplate) continue;
        if (cardTemplate != CardTemplate::Pack) {
            grid = nullptr;
        } else if (!grid) {
            grid = &Grid(2).Gap(kGap).Into(*_iapCardRoot);
        }
        StoreCardView::Create(grid ? *grid : *_iapCardRoot, *cardTemplate)
            .Bind(*_storeService, kIapTabId, item.Id, kIapPlacement);
    }
}

void StoreView::FillShops() {
    _storeItemDisplay->SetData();
    _energyShop->SetEnergyIAPs();
    // A missing EnergyManager counts as unlimited energy, so the energy shop is hidden in that
    // case too.
    const bool unlimited = !EnergyManager::Instance || EnergyManager::Instance->HasUnlimitedEnergy();
    _energyShop->GetNode().SetActive(!unlimited);
}

void StoreView::RefreshChallengeList() {
    auto* list = _challengeSlot->GetInChildren<IStoreChallengeList>(Inactive::Include);
    if (_hasOpenedStore && list) list->Refresh();
}

void StoreView::RefreshChallengeIndicator() {
    // Without challenges in the scene the dot is switched off.
    IStoreChallenges* challenges = FindChallenges();
    _liveChallengeCompletedIndicator->SetActive(challenges && challenges->HasUnclaimedCompletedChallenge());
}

void StoreView::DailyGift(int amount) {
    // The toast appears only if the balance accepted the gems.
    if (!GameManager::Instance->GetBalance().AddToInstallationGems(amount)) return;
    AnnounceInToast("notification_freegemsgiven", {Counted("AMOUNT", amount)});
}

// Offers a fixed number of gems for the advert; without an advert manager an error is logged and
// nothing is shown.
void StoreView::WatchAdAndGetRewards() {
    if (!AdmobAdManager::Instance) return Log::Error("Cannot show rewarded ad because AdmobAdManager is missing.");
    AdmobAdManager::Instance->ShowRewardedAd(kAdvertGems, GemsGoWith::Preferences);
}

}  // namespace pitchmoor
