#pragma once

namespace pitchmoor {

/// The data with which the store is opened at one of its tabs.
struct TabContainer {
    int SelectedTab = 0;
};

}  // namespace pitchmoor
