#pragma once

#include "ui/hubs/hub.h"

namespace pitchmoor {

/// Leads to all that concerns the user's club.
class ClubHub : public Hub {
public:
    explicit ClubHub(Node& root);
};

}  // namespace pitchmoor
