#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

struct ShirtNumberOdds {
    int ShirtNumber = 0;
    float Odds = 0;
};

/// The one pool of shirt numbers that all players of the world draw from. Low numbers go first.
class ShirtNumberManager : public Component, public Singleton<ShirtNumberManager> {
public:
    explicit ShirtNumberManager(Node& node) : Component(node) { ResetAvailableShirtNumbers(); }

    void ResetAvailableShirtNumbers();
    /// Takes a number out of the pool; when none is taken, any number.
    int PickRandomNumber();
    /// 2..98, free or not.
    static int PickAnyNumber();

private:
    std::vector<ShirtNumberOdds> _availableShirtNumbers;
};

}  // namespace pitchmoor
