#pragma once

#include "ui/hubs/hub.h"

namespace pitchmoor {

class Button;
class PlayerOverview;
class Text;

/// The career's home: the player, his season so far, and the button that moves time on.
class PlayerHub : public Hub {
public:
    explicit PlayerHub(Node& root);

private:
    void Refresh() override;

    PlayerOverview* _playerOverview = nullptr;
    Button* _objectivesButton = nullptr;
    Text* _games = nullptr;
    Text* _goals = nullptr;
    Text* _assists = nullptr;
    Text* _rating = nullptr;
    Node* _objectivesDot = nullptr;
    Node* _sponsorsDot = nullptr;
};

}  // namespace pitchmoor
