#pragma once

#include "ui/hubs/hub.h"
#include "ui/player/transfer_tab.h"

namespace pitchmoor {

/// Leads to transfers, and to the football that the user is no part of.
class WorldHub : public Hub {
public:
    explicit WorldHub(Node& root);

private:
    void Refresh() override { _transferTab->SetData({}); }

    TransferTab* _transferTab = nullptr;
};

}  // namespace pitchmoor
