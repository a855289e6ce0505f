#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"
#include "world/people/player_stat_type.h"

namespace pitchmoor {

class BadgeView;
class Button;
class Image;
class Text;

/// One attribute of the skills screen: its value, a bar, and the button that trains it.
class StatUI : public Component {
public:
    static inline Signal<PlayerStatType, int /*value*/> OnUpgradeButtonClicked;

    explicit StatUI(Node& node);

    /// Such as "train_shotpower".
    static std::string ButtonName(PlayerStatType stat);

    void SetDetails(const std::string& title, std::pair<int, int> valueAndBonus, PlayerStatType stat);
    /// Only the row of that attribute answers.
    void PlayUpgradedAnimation(PlayerStatType stat, int amount);

private:
    Text* _statTitle = nullptr;
    Text* _statDescription = nullptr;
    BadgeView* _statValue = nullptr;
    Image* _statBarFill = nullptr;
    Image* _itemBarFill = nullptr;
    Button* _upgradeButton = nullptr;
    Text* _upgradedRatingText = nullptr;

    PlayerStatType _statType = PlayerStatType::PassingPower;
    int _statValueInt = 0;
    Subscription _statUpgraded;
};

}  // namespace pitchmoor
