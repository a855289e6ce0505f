#pragma once

#include "match/ai/opponent_behaviour.h"

namespace pitchmoor {

/// The older defender. Defending is the same in both generations.
class LegacyOpponentBehaviour : public OpponentBehaviour {
public:
    /// Puts one on the node, with all the settings of the newer.
    static LegacyOpponentBehaviour& Attach(Node& node, const OpponentBehaviour& source) {
        return node.Add<LegacyOpponentBehaviour>(source.GetSettings());
    }

    using OpponentBehaviour::OpponentBehaviour;

private:
    /// He hands over to nobody.
    void OnCreate() override {}
};

}  // namespace pitchmoor
