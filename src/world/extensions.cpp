/*
 * Turns numbers, attributes and enum values into texts for the screens, and picks shirt and number
 * colours that can be told apart. The text helpers first find a translation key, by a switch or in
 * the attribute table, and then translate it; unknown input gets a fixed fallback. The colour
 * helpers build on one brightness measure, which decides the number's colour and also feeds the
 * contrast score of two shirts. The functions keep no state of their own.
 */
#include "world/extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/core/node.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "shell/theme.h"

namespace pitchmoor {
namespace {

constexpr const char* kNoStringFound = "noStringFound";
/// Has a name but is no attribute.
constexpr PlayerStatNames kStrengthNames{"strength", "Strength", "stat_strength", ""};

// At or above this brightness a number is printed black.
constexpr float kBrightShirt = 0.6f;
constexpr float kBrightnessContrastWeight = 0.75f;

// Numbers ending in 11 to 19 take "th" whatever their last digit: 111 % 100 / 10 is 1, so 111 is a
// teen, while 22 goes by its 2.
const char* OrdinalTerm(int number) {
    const bool isTeen = number % 100 / 10 == 1;
    switch (isTeen ? 0 : number % 10) {
        case 1: return "nominalnumber_st";
        case 2: return "nominalnumber_nd";
        case 3: return "nominalnumber_rd";
        default: return "nominalnumber_th";
    }
}

// Indexes the table by the enum's value, so the two must keep the same order. Callers check
// `IsKnownStat` first, as nothing here guards the index.
const PlayerStatNames& NamesOf(PlayerStatType stat) {
    return kPlayerStatNames[static_cast<std::size_t>(stat)];
}

const PlayerStatNames* FindStatNames(std::string_view field) {
    // Tested apart because strength has no row in the attribute table.
    if (field == kStrengthNames.field) return &kStrengthNames;
    const auto found = std::ranges::find(kPlayerStatNames, field, &PlayerStatNames::field);
    return found == kPlayerStatNames.end() ? nullptr : &*found;
}

Color NumberColorOn(Color shirt) {
    return Extensions::GetColorBrightness(shirt) >= kBrightShirt ? Color::Black() : Color::White();
}

}  // namespace

std::string Extensions::GetNominal(int number) {
    return std::to_string(number) + Localization::Translate(OrdinalTerm(number));
}

std::string Extensions::GetVariableName(std::string_view fieldName, bool translate) {
    // Underscores are removed everywhere, so "_shotPower" is looked up as "shotPower". The result
    // points to a constant table and not into the temporary text.
    const PlayerStatNames* names = FindStatNames(Trim(ReplaceAll(fieldName, "_", "")));
    if (!names) return kNoStringFound;
    return translate ? Localization::Translate(names->term) : std::string(names->displayName);
}

std::string Extensions::GetVariableName(PlayerStatType stat) {
    return IsKnownStat(stat) ? Localization::Translate(NamesOf(stat).term) : kNoStringFound;
}

std::string Extensions::ToDescription(PlayerStatType stat) {
    return IsKnownStat(stat) ? Localization::Translate(NamesOf(stat).descriptionTerm) : "";
}

std::string Extensions::ToCompString(InternationalCompetition competition) {
    switch (competition) {
        case InternationalCompetition::None: return "-";
        case InternationalCompetition::ChampionsLeague: return Localization::Translate("competition_championsLeague");
        case InternationalCompetition::EuropaLeague: return Localization::Translate("competition_europaLeague");
        case InternationalCompetition::ConferenceLeague: return Localization::Translate("competition_conferenceLeague");
    }
    // Reached by a value outside the enumerators, such as one cast from a bad number.
    return {};
}

std::string Extensions::ToContinentString(Continent continent) {
    const std::string name(NameOf(continent));
    // An unnamed value gives an empty text, and `None` gives its plain name untranslated.
    return name.empty() || continent == Continent::None ? name : Localization::Translate("continent_" + ToLower(name));
}

std::string Extensions::ToPrizeString(PersonalPrize prize) {
    switch (prize) {
        case PersonalPrize::GoldenBoot: return Localization::Translate("prize_goldenboot");
        case PersonalPrize::GoldenBall: return Localization::Translate("prize_goldenball");
        case PersonalPrize::BestYoungPlayer: return Localization::Translate("prize_goldenboy");
        case PersonalPrize::BestVeteran: return Localization::Translate("prize_goldenveteran");
        case PersonalPrize::None: break;
    }
    return {};
}

std::string Extensions::GetCurrencyString(std::string_view code) {
    return code == "GM" ? "gems" : "null";
}

float Extensions::GetColorBrightness(Color color) {
    return Theme::Brightness(color);
}

float Extensions::GetKitContrastScore(Color a, Color b) {
    // Sums the differences of the three channels and adds the weighted difference in brightness.
    // Equal colours score 0.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) +
           kBrightnessContrastWeight * std::abs(GetColorBrightness(a) - GetColorBrightness(b));
}

Color Extensions::DecideShirtTextColor(Color primary, Color secondary, bool useSecondary) {
    return NumberColorOn(useSecondary ? secondary : primary);
}

MatchKitColors Extensions::DecideMatchKitColors(Color homePrimary, Color homeSecondary, Color awayPrimary,
                                                Color awaySecondary) {
    struct Candidate {
        Color home;
        Color away;
        float preference;
    };
    // The preference is added to the contrast, so it decides between similar pairs only. If both
    // primaries are the same red, that pair scores 1.0; red against a white away secondary gets
    // 0.92 plus at least 2 for the green and blue channels, and wins.
    const Candidate best = std::ranges::max(
        {Candidate{homePrimary, awayPrimary, 1.0f}, Candidate{homePrimary, awaySecondary, 0.92f},
         Candidate{homeSecondary, awayPrimary, 0.9f}, Candidate{homeSecondary, awaySecondary, 0.82f}},
        {}, [](const Candidate& pair) { return pair.preference + GetKitContrastScore(pair.home, pair.away); });
    return {best.home, best.away, NumberColorOn(best.home), NumberColorOn(best.away)};
}

void Extensions::DestroyChildren(Node& node) {
    node.DestroyChildren();
}

void Extensions::RefreshLayoutGroupsImmediateAndRecursive(const Node& node) {
    // Updates the whole canvas above the node, and does nothing for a node outside a canvas.
    if (auto* canvas = node.GetInParent<Canvas>()) canvas->UpdateLayout();
}

// Lets the `ToDescription` template in the header translate without including the localization
// there.
std::string Extensions::TranslateName(std::string_view name) {
    return Localization::Translate(name);
}

}  // namespace pitchmoor
