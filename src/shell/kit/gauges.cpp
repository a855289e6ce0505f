/*
 * Shows numbers as badges, stars or bars. Both rating setters of a badge end in `SetValue`, which
 * picks a text colour to suit the ground, and the badge builders scale text, padding and corners
 * with the given size.
 */
#include "shell/kit/gauges.h"

#include "engine/text/formats.h"
#include "shell/colors.h"

namespace pitchmoor {

using namespace Theme;

BadgeView::BadgeView(Node& node, float size) : Widget(node) {
    Label(_value, kTitle.Sized(size * 0.47f).Centered().OneLine()).Into(node);
}

void BadgeView::SetRating(int rating) {
    SetValue(std::to_string(rating), Colors::GetBadgeColor(rating));
}

void BadgeView::SetMatchRating(float rating) {
    constexpr float kGoodFrom = 7;
    constexpr float kFairFrom = 6;
    // Each bound belongs to the better colour: 7 is green, 6.9 and 6 are gold, 5.9 is red.
    SetValue(FormatDecimal(rating, 1), rating >= kGoodFrom ? kGood : rating >= kFairFrom ? kGold : kBad);
}

void BadgeView::SetValue(const std::string& text, Color ground) {
    background = ground;
    _value->color = TextOn(ground);
    _value->SetText(text);
}

StarsView::StarsView(Node& node, float size) : Widget(node), _stars(5) {
    // The loop needs a reference, as `Ref` writes each new star into its place in `_stars`.
    for (Text*& star : _stars) Icon("star_border", kMuted, size).Ref(star).Into(node);
}

void StarsView::SetStars(float stars) {
    for (Text* star : _stars) {
        // `stars` is what remains for this star: 3.5 gives three full ones, a half at 0.5 and an
        // empty one at -0.5.
        star->SetText(stars >= 1 ? "star" : stars >= 0.5f ? "star_half" : "star_border");
        star->color = stars >= 0.5f ? kGold : kMuted;
        stars -= 1;
    }
}

Element Badge(BadgeView*& badge, float size) {
    return Element::Of<BadgeView>(size).Size(size).Padding(size / 16).Radius(size * 0.27f).Ref(badge);
}

Element MatchRatingBadge(BadgeView*& badge, float size) {
    constexpr float kWidthToHeight = 1.4f;
    // `Width` replaces that of the square: a size of 100 gives 140 by 100.
    return Badge(badge, size).Width(size * kWidthToHeight);
}

Element Stars(StarsView*& stars, float size) {
    return Element::Of<StarsView>(size).Flowing(Flow::Row).Ref(stars);
}

Element Bar(Image*& fill, Color color) {
    constexpr float kHeight = 17;
    return Stack(Picture({}, color).Radius(kRound).Ref(fill)).Height(kHeight).Fill(kRaised).Radius(kRound);
}

}  // namespace pitchmoor
