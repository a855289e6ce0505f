#pragma once

#include <vector>

#include "engine/core/component.h"

namespace pitchmoor {

class Image;
class PlayerStats;
class Text;
class Widget;

/// The names are those of the pictures under "Badges/" and of the terms.
enum class BadgeType { Power, Accuracy, Leader, Control, Quickness, Curve };

/// How good the user is in one area, in the colour of its tier.
class SkillBadge : public Component {
public:
    SkillBadge(Node& node, BadgeType badgeType);

    BadgeType GetBadgeType() const { return _badgeType; }
    void SetBadge(int value);
    void ToggleImage(bool on);

private:
    BadgeType _badgeType;
    Image* _badgeImage = nullptr;
    Widget* _ratingBackground = nullptr;
    Text* _rating = nullptr;
};

/// The six badges that sum up the user's attributes.
class Badges : public Component {
public:
    explicit Badges(Node& node);

    /// While they show, they pop in one after the other.
    void UpdateBadges();
    static int GetValue(BadgeType type, const PlayerStats& stats);

private:
    Routine BadgeAnimation();

    std::vector<SkillBadge*> _badges;
    RoutineHandle _animation;
};

}  // namespace pitchmoor
