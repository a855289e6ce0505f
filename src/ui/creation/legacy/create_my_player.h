#pragma once

#include <string>
#include <vector>

#include "career/create_player_settings.h"
#include "shell/kit/dropdown.h"

namespace pitchmoor {

class PlayerStyleChoiceView;
class BadgeView;
class TextField;

/// Player creation on one form, shown instead of the wizard when the remote configuration says so. Country and club
/// may be left to chance; a higher rating, and a club above it, cost gems.
class CreateMyPlayer : public Component {
public:
    static constexpr int RandomOptionId = -1;

    explicit CreateMyPlayer(Node& root);

    // Names are kept as typed.
    void SetFirstName(const std::string& text);
    void SetLastName(const std::string& text);
    void ChoosePlayerStyle(int index);
    void IncreaseRating();
    void DecreaseRating();

    void CheckStartGameButton();
    void StartGame();
    /// Takes the gems.
    CreatePlayerSettings GetCreatePlayerSettings() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    Element BuildStyles();
    Element BuildRatingCard();
    void Reset();

    void FillNationalities();
    void FillStartingCountries();
    void FillStartingClubs();
    void OnNationalityDropdownChanged(int index);
    void OnStartingCountryDropdownChanged(int index);
    void OnStartingClubDropdownChanged(int index);

    int GetGemPrice() const;
    void UpdateTexts();
    void Refresh();

    TextField* _firstNameInput = nullptr;
    TextField* _lastNameInput = nullptr;
    Dropdown* _nationalityDropdown = nullptr;
    Dropdown* _startingCountryDropdown = nullptr;
    Dropdown* _startingClubDropdown = nullptr;
    std::vector<PlayerStyleChoiceView*> _styleButtons;
    BadgeView* _ratingText = nullptr;
    Text* _ratingCostText = nullptr;
    Button* _startGameButton = nullptr;

    // The id behind each option
    std::vector<int> _nationalityOptionIds;
    std::vector<int> _startingCountryOptionIds;
    std::vector<int> _startingClubOptionIds;

    std::string _firstName;
    std::string _lastName;
    int _chosenNationality = -1;
    int _chosenStartingCountry = RandomOptionId;
    int _chosenStartingClub = RandomOptionId;
    int _startingRating = 0;
    PlayerStyle _playerStyle = PlayerStyle::AllRounder;
};

}  // namespace pitchmoor
