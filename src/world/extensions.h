#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/random.h"
#include "engine/math/color.h"
#include "world/competition_kinds.h"
#include "world/people/player_stat_type.h"
#include "world/reference/continent.h"

namespace pitchmoor {

class Node;

/// The colours that two teams wear against each other.
struct MatchKitColors {
    Color HomeShirtColor;
    Color AwayShirtColor;
    Color HomeNumberColor;
    Color AwayNumberColor;
};

/// Small helpers that the world and its screens share.
class Extensions {
public:
    // Texts, translated
    /// "1st", "2nd", "111th".
    static std::string GetNominal(int number);
    /// The name of an attribute's field, such as "_shotPower", as a display name or translated.
    static std::string GetVariableName(std::string_view fieldName, bool translate);
    static std::string GetVariableName(PlayerStatType stat);
    static std::string ToDescription(PlayerStatType stat);
    template <NamedEnum Enum>
    static std::string ToDescription(Enum value) {
        return TranslateName(NameOf(value));
    }
    static std::string ToCompString(InternationalCompetition competition);
    static std::string ToContinentString(Continent continent);
    static std::string ToPrizeString(PersonalPrize prize);
    static std::string GetCurrencyString(std::string_view code);

    // Kits
    static float GetColorBrightness(Color color);
    static float GetKitContrastScore(Color a, Color b);
    /// Black on a bright shirt, else white.
    static Color DecideShirtTextColor(Color primary, Color secondary, bool useSecondary);
    /// The pair of shirts that is easiest to tell apart, with a leaning to the primary ones.
    static MatchKitColors DecideMatchKitColors(Color homePrimary, Color homeSecondary, Color awayPrimary,
                                               Color awaySecondary);

    /// In place, with the global generator.
    template <class List>
    static List& Shuffle(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Range(i, count)]);
        return list;
    }

    static void DestroyChildren(Node& node);
    /// Lays out the canvas that holds the node now instead of at the end of the frame.
    static void RefreshLayoutGroupsImmediateAndRecursive(const Node& node);

private:
    static std::string TranslateName(std::string_view name);
};

}  // namespace pitchmoor
