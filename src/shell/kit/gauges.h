#pragma once

#include <string>
#include <vector>

#include "shell/kit/basics.h"

namespace pitchmoor {

/// A number on a coloured square.
class BadgeView : public Widget {
public:
    BadgeView(Node& node, float size);

    /// In the colour of the rating's class, bronze to elite.
    void SetRating(int rating);
    /// A match rating out of 10 with one decimal, red to green.
    void SetMatchRating(float rating);
    void SetValue(const std::string& text, Color ground);

private:
    Text* _value = nullptr;
};

/// Five stars, of which some are lit.
class StarsView : public Widget {
public:
    StarsView(Node& node, float size);

    /// Rounded down to half a star.
    void SetStars(float stars);

private:
    std::vector<Text*> _stars;
};

Element Badge(BadgeView*& badge, float size = Theme::kTouchSize);
/// Wide enough for a match rating of 10.0 at full size.
Element MatchRatingBadge(BadgeView*& badge, float size = Theme::kTouchSize);
Element Stars(StarsView*& stars, float size = Theme::kSmallIcon);
/// A progress bar: set the fill's `fillAmount`, and its `tint` for another colour.
Element Bar(Image*& fill, Color color = Theme::kAccent);

}  // namespace pitchmoor
