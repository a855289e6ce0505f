#pragma once

#include <optional>

#include "match/pitch/ingame_events.h"

namespace pitchmoor {

class Club;
class PlayableFixtureContext;

/// The pitch, as the match screen sees it. It is found while hidden too. A moment ends in one of `IngameEvents`.
class IMomentStage {
public:
    /// Once a match, at kick-off.
    virtual void ChangePitchPattern() = 0;
    /// These two are false when they have built nothing.
    virtual bool GenerateHighlight(const PlayableFixtureContext& context, int numTeammates, int numOpponents,
                                   const Club& home, const Club& away, std::optional<IngameSituation> situation) = 0;
    virtual bool SetupPenaltyHighlight(const PlayableFixtureContext& context, const Club& home, const Club& away) = 0;
    /// A penalty has been set up and the user has not yet struck it.
    virtual bool IsAimingPenalty() const = 0;

protected:
    ~IMomentStage() = default;
};

}  // namespace pitchmoor
