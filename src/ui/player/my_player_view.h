#pragma once

#include <string>

#include "shell/kit/buttons.h"
#include "shell/settable.h"

namespace pitchmoor {

class Club;
class NumberSelector;
class Player;
class PlayerCard;

/// A footballer's profile, where the user can also buy his recovery and the captaincy. Whoever is shown, the fitness,
/// money and totals are those of the user's career.
class MyPlayerView : public Component, public ISettable {
public:
    explicit MyPlayerView(Node& root);

    /// Takes a `Player*`; without data it shows the user.
    void SetData(const ScreenData& data) override;
    void SetDetailsForPlayer(const Player* player);

    static std::string BuildClubText(const Club* currentClub, const Club* futureClub);
    static std::string GetNationalityName(int nationId);

    // These do not ask whether the gems suffice.
    static void Recover();
    static void BecomeCaptain();

private:
    Element BuildFacts();
    Element BuildOffer(const std::string& name, std::string icon, void (*buy)(), CaptionButton*& button);
    void SetCareerFacts();
    void SetOffers(const Player& player);

    PlayerCard* _card = nullptr;
    NumberSelector* _numberSelector = nullptr;
    Text* _ageText = nullptr;
    Text* _nationalityText = nullptr;
    Text* _reputationText = nullptr;
    Text* _isCaptainText = nullptr;
    Text* _injuryStatusText = nullptr;
    Text* _transfervalueText = nullptr;
    Text* _weeklySalaryText = nullptr;
    Text* _seasonStatsText = nullptr;
    Text* _careerStatsText = nullptr;
    Text* _shirtNumberButtonText = nullptr;
    Button* _ratingButton = nullptr;
    Button* _contractButton = nullptr;
    Node* _recoverObject = nullptr;
    Node* _captaincyObject = nullptr;
    CaptionButton* _recoverButton = nullptr;
    CaptionButton* _captaincyButton = nullptr;
};

}  // namespace pitchmoor
