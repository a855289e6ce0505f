/*
 * Loads the named kit colours once, at construction, and grades ratings into badge colours.
 */
#include "shell/colors.h"

#include "engine/io/json_fields.h"

namespace pitchmoor {

Colors::Colors(Node& node) : Component(node) {
    LoadAsset("tuning/club_colors.json", ClubColors);
}

Color Colors::GetColorFromString(const std::string& colorString) const {
    // The match is exact, including upper and lower case.
    const auto entry = ClubColors.find(colorString);
    return entry != ClubColors.end() ? entry->second : Color::White();
}

Color Colors::GetBadgeColor(int rating) {
    constexpr int kSilverFrom = 60;
    constexpr int kGoldFrom = 80;
    constexpr int kEliteFrom = 90;
    // Each bound belongs to the higher badge: 59 is bronze, 60 silver, 80 gold and 90 elite.
    if (rating < kSilverFrom) return BronzeBadgeColor;
    if (rating < kGoldFrom) return SilverBadgeColor;
    return rating < kEliteFrom ? GoldBadgeColor : EliteBadgeColor;
}

}  // namespace pitchmoor
