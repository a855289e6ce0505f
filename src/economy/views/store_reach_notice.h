#pragma once

#include "shell/kit.h"

namespace pitchmoor {

class IStoreService;

/// The line at the top of a page that sells through the store, which says so while the store cannot be reached.
class StoreReachNotice : public Component {
public:
    explicit StoreReachNotice(Node& node);

private:
    void OnEnable() override;
    void Refresh(IStoreService& service);

    Node* _line = nullptr;
};

}  // namespace pitchmoor
