#pragma once

#include <string>
#include <vector>

#include "career/create_player_settings.h"

namespace pitchmoor {

enum class PlayerStyleAttributeEffect { StrongPositive, Positive, Negative, StrongNegative };

constexpr auto EnumNames(PlayerStyleAttributeEffect) {
    using enum PlayerStyleAttributeEffect;
    return std::to_array<EnumName<PlayerStyleAttributeEffect>>(
        {{StrongPositive, "++"}, {Positive, "+"}, {Negative, "-"}, {StrongNegative, "--"}});
}

/// One line of a style's card.
struct PlayerStyleAttribute {
    PlayerStatType _attribute{};
    PlayerStyleAttributeEffect _effect{};

    /// Such as "Speed++".
    std::string GetText() const;
    bool IsPositive() const { return _effect < PlayerStyleAttributeEffect::Negative; }

    template <class Archive>
    void Fields(Archive& field) {
        field("_attribute", _attribute);
        field("_effect", _effect);
    }
};

/// How a playing style is presented. What it does to the attributes is `CalculateStartingStats`.
struct PlayerStyleDefinitionSO {
    std::string _icon;
    PlayerStyle _playerStyle{};
    std::vector<PlayerStyleAttribute> _attributes;

    /// From `tuning/player_styles.json`, in the order of the cards.
    static std::vector<PlayerStyleDefinitionSO> LoadAll();

    /// Also the name of the style's button.
    std::string GetTitleTerm() const;

    template <class Archive>
    void Fields(Archive& field) {
        field("_icon", _icon);
        field("_playerStyle", _playerStyle);
        field("_attributes", _attributes);
    }
};

}  // namespace pitchmoor
