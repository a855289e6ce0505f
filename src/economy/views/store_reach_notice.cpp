/*
 * Shows a line of notice while the store reports that it cannot be reached. The line starts hidden
 * and is set whenever a service becomes ready or the page is enabled.
 */
#include "economy/views/store_reach_notice.h"

#include "economy/store/iap_manager.h"

namespace pitchmoor {

using namespace Theme;

StoreReachNotice::StoreReachNotice(Node& node) : Component(node) {
    Mount(node, Line(Icon("info", kGold),
                     Label(Term("store/unreachable"), kSmall.In(kGold)).Named("store_unreachable").Grow())
                    .Hidden()
                    .Ref(_line));
}

void StoreReachNotice::OnEnable() {
    ListenWhileEnabled(IAPManager::OnServiceReady, this, &StoreReachNotice::Refresh);
    // A service that was ready before this was enabled is read directly.
    if (IAPManager::Service) Refresh(*IAPManager::Service);
}

void StoreReachNotice::Refresh(IStoreService& service) {
    _line->SetActive(service.IsUnreachable());
}

}  // namespace pitchmoor
