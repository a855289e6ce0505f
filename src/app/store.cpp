
/*
 * Builds the store screen, the purchase and offer overlays, and the system that runs the offer
 * popups. The live challenges sit in a slot of the store's view, so the store is added before
 * them.
 */
#include "app/areas.h"
#include "economy/offers/offer_popup_system.h"
#include "economy/views/advert_screen.h"
#include "economy/views/offer_item.h"
#include "economy/views/offer_popups.h"
#include "economy/views/sandbox_purchase_sheet.h"
#include "economy/views/store_view.h"
#include "progression/challenges/live_challenge_view.h"
#include "shell/frame.h"
#include "shell/navigation.h"

namespace pitchmoor {

void AddStoreAndOffers(Node& scene, Frame& frame) {
    auto& store = Navigation::Instance->AddScreen(CanvasKey::StoreMenu, ScreenKind::BaseMenu).Add<StoreView>();
    Embed<LiveChallengeView>().Into(store.GetChallengeSlot());

    OfferPopupSystem::Settings offers{._starterPackItemId = "starter_pack"};
    // `Ref` fills in the two popups in `offers`, so this has to come before `offers` goes to
    // `OfferPopupSystem`.
    Stack(Embed<ConfirmPurchaseOverlay>(), Embed<BundleOfferPopup>().Ref(offers._bundlePopup),
          Embed<GemPackageOfferPopup>().Ref(offers._gemPackagePopup), Embed<SandboxPurchaseSheet>(),
          Embed<AdvertScreen>())
        .Into(frame.GetOverlays());
    scene.AddChild("Offers").Add<OfferPopupSystem>(offers);
}

}  // namespace pitchmoor
