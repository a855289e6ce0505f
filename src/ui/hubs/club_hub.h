#pragma once

#include "ui/club/club_overview.h"
#include "ui/club/match_object.h"
#include "ui/hubs/hub.h"

namespace pitchmoor {

/// The user's club at a glance, and the way to all that concerns it.
class ClubHub : public Hub {
public:
    explicit ClubHub(Node& root);

private:
    void Refresh() override;

    TeamCard* _card = nullptr;
    Text* _position = nullptr;
    Text* _played = nullptr;
    Text* _points = nullptr;
    Node* _nextMatch = nullptr;
    MatchObject* _nextFixture = nullptr;
};

}  // namespace pitchmoor
