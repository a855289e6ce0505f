#pragma once

#include <string>

#include "career/career_observer.h"
#include "shell/kit/gauges.h"
#include "shell/kit/kit_view.h"

namespace pitchmoor {

class Player;

/// A footballer's card: his shirt, name, club and rating.
class PlayerCard : public Component {
public:
    /// Fills the given row, which is still empty.
    PlayerCard(Node& node, Element card);

    void Show(const Player& player, const std::string& clubText);

private:
    Widget* _card = nullptr;
    KitView* _shirt = nullptr;
    Text* _firstName = nullptr;
    Text* _lastName = nullptr;
    Image* _flag = nullptr;
    Text* _clubName = nullptr;
    BadgeView* _overall = nullptr;
};

/// The user's card on the player's hub. A tap opens his profile.
class PlayerOverview : public PlayerCard, public ICareerObserver {
public:
    explicit PlayerOverview(Node& node);

    void UpdatePlayerOverview();

private:
    void OnCareerCreated() override { UpdatePlayerOverview(); }
    void OnCareerLoaded() override { UpdatePlayerOverview(); }
};

}  // namespace pitchmoor
