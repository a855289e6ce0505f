#pragma once

#include <memory>

#include "world/people/manager.h"
#include "world/people/player.h"

namespace pitchmoor {

/// A person of the registry as a save lists him: one of the two is set.
struct SavedPerson {
    std::shared_ptr<Player> player{};
    std::shared_ptr<Manager> manager{};

    /// Null when neither is set.
    Person* Get() const { return player ? static_cast<Person*>(player.get()) : manager.get(); }

    template <class Archive>
    void Fields(Archive& field) {
        field("Player", player);
        field("Manager", manager);
    }
};

}  // namespace pitchmoor
