#pragma once

#include <vector>

#include "engine/core/node.h"

namespace pitchmoor {

struct ReplayFrame {
    Vec2 PlayerPosition;
    Vec2 BallPosition;
    Vec2 GoalkeeperPosition;
    float Timestamp;
};

/// Records where the user, the ball and the goalkeeper are on every frame, and plays that back when R is pressed.
class ReplayManager : public Component {
public:
    ReplayManager(Node& node, Node& player, Node& ball, Node& goalkeeper)
        : Component(node), _player(player), _ball(ball), _goalkeeper(goalkeeper) {}

    /// Game time stands still until the replay is over.
    void WatchReplay();

private:
    void OnEnable() override;
    void Update() override;
    Routine PlayReplay();

    Node& _player;
    Node& _ball;
    Node& _goalkeeper;
    std::vector<ReplayFrame> _replay;
    bool _replaying = false;
};

}  // namespace pitchmoor
