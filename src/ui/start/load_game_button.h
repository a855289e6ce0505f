#pragma once

#include "shell/kit/buttons.h"
#include "shell/kit/kit_view.h"

namespace pitchmoor {

class Player;
class TournamentDatabaseSO;

/// The title screen's Continue button and the shirt of the saved player.
class LoadGameButton {
public:
    Element BuildPreview();
    Element BuildButton();

    void SetData(const Player& player, const TournamentDatabaseSO* database, Button::Action loadAction);
    /// For a player whose club is not known.
    void SetFallback(const Player& player, Button::Action loadAction);
    void SetEmpty();

private:
    void ShowPlayer(const Player& player, const std::string& clubName, Button::Action loadAction);

    CaptionButton* _button = nullptr;
    KitView* _shirt = nullptr;
    Text* _name = nullptr;
    Text* _club = nullptr;
};

}  // namespace pitchmoor
