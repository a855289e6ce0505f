#pragma once

#include <string>
#include <vector>

#include "shell/kit/buttons.h"
#include "shell/kit/gauges.h"
#include "shell/kit/kit_view.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {

/// The card of a club at which a career can begin.
class ClubChoiceView : public Component {
public:
    explicit ClubChoiceView(Node& node);

    /// The name is the button's. With `onChangeClub` the card also has a button to choose another club in its place.
    void Bind(std::string name, const ClubDefinitionSO& club, int playerRating, Button::Action onSelected,
              Button::Action onChangeClub = {});
    /// The empty card that asks for a club.
    void BindNoClubSelected(std::string name, Button::Action onSelectClub);
    void SetSelected(bool selected);

private:
    void Prepare(std::string name, bool hasClub, Button::Action onTap);

    Button* _button = nullptr;
    Node* _clubSelectedObject = nullptr;
    Node* _noClubSelectedObject = nullptr;
    Button* _changeSelectedClubButton = nullptr;
    KitView* _shirt = nullptr;
    Text* _clubName = nullptr;
    Image* _countryFlag = nullptr;
    Text* _competitionAndLevel = nullptr;
    Text* _squadRole = nullptr;
    StarsView* _stars = nullptr;
    std::vector<Widget*> _playingTimeDots;
};

}  // namespace pitchmoor
