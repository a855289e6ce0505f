/*
 * Ties meanings in the game to theme colours, so that a change in the theme reaches every use of a
 * meaning. These are compile-time constants that need no instance, whereas the named kit colours
 * are loaded by the constructor and are read through the component.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "shell/theme.h"

namespace pitchmoor {

/// The colours that mean something in the game, and the named colours of kits.
class Colors : public Component, public Singleton<Colors> {
public:
    static constexpr Color NormalBackground = Theme::kCard;
    static constexpr Color MyClubBackground = Theme::kHighlight;
    static constexpr Color SelectedMainMenuColor = Theme::kAccent;
    static constexpr Color DeselectedMainMenuColor = Theme::kMuted;

    static constexpr Color PositiveEffectColor = Theme::kGood;
    static constexpr Color NegativeEffectColor = Theme::kBad;
    static constexpr Color NeutralEffectColor = Theme::kMuted;

    // Some meanings share a shade: the Conference League and the promotion play-offs are both
    // `kGem`. A table that shows both cannot tell them apart by colour alone.
    static constexpr Color ChampionsLeagueColor = Theme::kGold;
    static constexpr Color EuropaLeagueColor = Theme::kElite;
    static constexpr Color ConferenceLeagueColor = Theme::kGem;
    static constexpr Color PromotionColor = Theme::kGood;
    static constexpr Color RelegationColor = Theme::kBad;
    static constexpr Color PromotionPlayoffsColor = Theme::kGem;
    static constexpr Color RelegationPlayoffsColor = Theme::kBronze;

    static constexpr Color BronzeBadgeColor = Theme::kBronze;
    static constexpr Color SilverBadgeColor = Theme::kSilver;
    static constexpr Color GoldBadgeColor = Theme::kGold;
    static constexpr Color EliteBadgeColor = Theme::kElite;

    // Filled by the constructor from the asset, with the colour's name as key.
    std::map<std::string, Color> ClubColors;

    explicit Colors(Node& node);

    /// White for a name that is not among `ClubColors`.
    Color GetColorFromString(const std::string& colorString) const;
    // Static because it uses only the constants above, so it works before the component exists.
    static Color GetBadgeColor(int rating);
};

}  // namespace pitchmoor
