#pragma once

#include "ui/hubs/hub.h"

namespace pitchmoor {

/// Leads to transfers, and to the football that the user is no part of.
class WorldHub : public Hub {
public:
    explicit WorldHub(Node& root);
};

}  // namespace pitchmoor
