/*
 * Declares a scoreboard whose constructor builds the widgets and whose `SetDetails` fills them,
 * along with the clock format that goes with it.
 */
#pragma once

#include <string>

#include "engine/core/component.h"

namespace pitchmoor {

class KitView;
class PlayableFixtureContext;
class Text;

/// The small scoreboard above the pitch.
class IngameScoreboard : public Component {
public:
    explicit IngameScoreboard(Node& node);

    // Changes nothing unless the fixture has both clubs.
    void SetDetails(const PlayableFixtureContext& context, int homeGoals, int awayGoals, int minute);

private:
    KitView* _hometeamKit = nullptr;
    KitView* _awayteamKit = nullptr;
    Text* _hometeamName = nullptr;
    Text* _awayteamName = nullptr;
    Text* _score = nullptr;
    Text* _time = nullptr;
};

/// "05:00"
std::string FormatMatchClock(int minute);

}  // namespace pitchmoor
