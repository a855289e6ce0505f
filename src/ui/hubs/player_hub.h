#pragma once

#include "shell/kit/gauges.h"
#include "shell/kit/kit_view.h"
#include "ui/hubs/hub.h"

namespace pitchmoor {

/// The career's home: the player, his season so far, and the button that moves time on.
class PlayerHub : public Hub {
public:
    explicit PlayerHub(Node& root);

private:
    Element BuildPlayerCard();
    void Refresh() override;

    Widget* _card = nullptr;
    KitView* _shirt = nullptr;
    Text* _firstName = nullptr;
    Text* _lastName = nullptr;
    Image* _flag = nullptr;
    Text* _clubName = nullptr;
    BadgeView* _overall = nullptr;
    Text* _games = nullptr;
    Text* _goals = nullptr;
    Text* _assists = nullptr;
    Text* _rating = nullptr;
    Node* _objectivesDot = nullptr;
    Node* _sponsorsDot = nullptr;
};

}  // namespace pitchmoor
