/*
 * Shows one effect as a short caption on a coloured pill. `SetEffect` has `Describe` choose the
 * text and colour by the effect's category, with small helpers for prices, payments and changes,
 * and then puts them on the widget. A caption may come without a text or a colour, and the pill
 * then keeps the one it had.
 */
#include "progression/events/training_effect.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "engine/graphics/rich_text.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "shell/colors.h"
#include "shell/kit/basics.h"

namespace pitchmoor {
using namespace Theme;
namespace {

constexpr float kPillHeight = 84;
constexpr int kRelationshipDigits = 1;

struct Caption {
    std::string text;
    /// None leaves the colour as it is.
    std::optional<Color> color = Colors::NeutralEffectColor;
};

std::string Sprite(std::string_view name) {
    return fmt::format(R"(<sprite name="{}" color="#1F1F1F">)", name);
}

// States a cost, so it has no sign and keeps the neutral colour.
Caption Price(std::string_view sprite, const std::string& amount) {
    return {fmt::format("{} {}", Sprite(sprite), amount)};
}

Caption Payment(std::string_view sprite, int value, const std::string& amount) {
    // A negative amount is passed on as formatted, with no sign added here; the plus is added only
    // for zero and above.
    if (value < 0) return {Price(sprite, amount).text, Colors::NegativeEffectColor};
    return Price(sprite, "+" + amount);
}

Caption Change(std::string_view sprite, float amount, const std::string& shown) {
    // A change of zero counts as positive: it gets the plus and the positive colour.
    return {fmt::format("{} {}{}", Sprite(sprite), amount >= 0 ? "+" : "", shown),
            amount >= 0 ? Colors::PositiveEffectColor : Colors::NegativeEffectColor};
}

Caption StatChange(float amount) {
    return Change("training", amount, fmt::format("{}", amount));
}

/// As the language writes a percentage: "+6%", or "+6 %" in Spanish.
Caption RelationshipChange(std::string_view sprite, float amount) {
    return Change(sprite, amount, FormatShortPercent(amount, kRelationshipDigits));
}

// Salary and gems are described by `value`, the other amounts by the effect's own. With
// `calculateOnRating`, `MiscSettings` works out a cost from the value; without it, as on event
// cards, the value is the sum itself.
Caption Describe(const Effect& effect, int value, bool calculateOnRating) {
    const float amount = effect.GetEffectAmount();
    switch (effect.GetEffectCategory()) {
        using enum EffectCategory;
        case Salary:
            return calculateOnRating ? Price("currency", FormatMoney(MiscSettings::Instance->GetSalaryCost(value)))
                                     : Payment("currency", value, FormatMoney(value));
        case Gems:
            return calculateOnRating ? Price("gem", FormatCount(MiscSettings::Instance->GetGemCost(value)))
                                     : Payment("gem", value, FormatCount(value));
        case ManagerRelations: return RelationshipChange("manager", amount);
        case TeammateRelations: return RelationshipChange("teammate", amount);
        case Stat:
        case RandomStat: return StatChange(amount);
        case WeeklyTraining: return {Localization::Translate("hub_training")};
        case ContractOffer:
        case RandomContractOffer:
            // The caption is markup, so the club's name is escaped before it joins the sprite tag;
            // otherwise characters in the name could be read as tags.
            return {Sprite("contract") + " " + EscapeMarkup(TrainingEffect::GetClubName(TruncateToInt(amount)))};
        case Injury:
            return {Sprite("injury") + " " +
                    Localization::Translate("effect_injury_weeks", {Counted("WEEKS", TruncateToInt(amount))})};
        case WatchAd:
            return {Sprite("ad") + " " +
                    Localization::Translate("event_watchad_label", {Counted("GEMS", TruncateToInt(amount))})};
        case RateGame: return {Sprite("rate") + " " + Localization::Translate("event_rate_button_label")};
        case Captaincy: return {Localization::Translate("become_captain_button_label")};
        case SpecialOfferGems:
            return {Localization::Translate("event_seeoffer_button_label"), Colors::PositiveEffectColor};
        case GoToStore: return {Localization::Translate("event_gotostore_label"), Colors::PositiveEffectColor};
        // The plus is part of the text and does not depend on the amount. With no colour given,
        // the pill keeps its present one.
        case Energy: return {fmt::format(R"(<sprite name="flash"> +{})", amount), std::nullopt};
    }
    // Reached by a category without a case above. `SetEffect` then changes neither the text nor
    // the colour.
    return {{}, std::nullopt};
}

}  // namespace

// The pill starts out neutral, which is what a caption without a colour shows until another effect
// has coloured it.
TrainingEffect::TrainingEffect(Node& node) : Component(node) {
    Mount(node, Stack(Label(_effectText, kSmall.Bold().In(kInk).Centered().Lines(2)))
                    .MinHeight(kPillHeight)
                    .Padding({kSmallGap, kTinyGap})
                    .Fill(Colors::NeutralEffectColor)
                    .Radius(kSmallCorner)
                    .Ref(_pill));
}

void TrainingEffect::SetEffect(const Effect& effect, int value, bool calculateOnRating) {
    const Caption caption = Describe(effect, value, calculateOnRating);
    if (!caption.text.empty()) _effectText->SetText(caption.text);
    if (caption.color) _pill->background = *caption.color;
}

// `Describe` passes the truncated amount of an offer as the id. The instance is tested first, so a
// pill can also be filled while there is no `GameManager`; the name is then empty.
std::string TrainingEffect::GetClubName(int clubId) {
    return GameManager::Instance ? GameManager::Instance->GetClubNameById(clubId) : "";
}

}  // namespace pitchmoor
