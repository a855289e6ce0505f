#pragma once

namespace pitchmoor {

class PlayableFixtureContext;

/// A developer's way to force the result of the user's own fixture. It is found in the scene even while inactive.
class IResultOverride {
public:
    /// True when it rewrote the three values.
    virtual bool TryApplyForcedResult(const PlayableFixtureContext& context, int& homeGoals, int& awayGoals,
                                      int& winnerClubId) = 0;

protected:
    ~IResultOverride() = default;
};

}  // namespace pitchmoor
