/*
 * Describes the look of a store item as plain data that can be read or written through one field
 * list. The strike mode selects which of the strike fields counts, and the chip flag and content
 * do the same for the chip. The small predicates put these dependencies in one place, so that a
 * field left filled under another mode is not taken for one in use.
 */
#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/math/color.h"
#include "engine/text/strings.h"

namespace pitchmoor {

/// Where the struck-through comparison price comes from.
enum class StrikePriceMode { None = 0, Multiplier = 1, FixedValue = 2, ReferenceItem = 3 };

constexpr auto EnumNames(StrikePriceMode) {
    using enum StrikePriceMode;
    // Every name is tied to its value by hand, so a new enumerator needs a row here as well.
    return std::to_array<EnumName<StrikePriceMode>>(
        {{None, "None"}, {Multiplier, "Multiplier"}, {FixedValue, "FixedValue"}, {ReferenceItem, "ReferenceItem"}});
}

// Chooses what the chip shows. `GemBaseAndBonus` is the one content for which the `Chip` term
// counts, as `HasChipTerm` tells.
enum class StoreChipContent { Subtitle = 0, Description = 1, StrikeThroughValue = 2, GemBaseAndBonus = 3 };

constexpr auto EnumNames(StoreChipContent) {
    using enum StoreChipContent;
    return std::to_array<EnumName<StoreChipContent>>({{Subtitle, "Subtitle"},
                                                      {Description, "Description"},
                                                      {StrikeThroughValue, "StrikeThroughValue"},
                                                      {GemBaseAndBonus, "GemBaseAndBonus"}});
}

/// How a store item looks. Each text is a term, with a literal `...Text` beside it that wins when it is not blank.
struct StorePresentationSection {
    std::string CardTemplateId;
    /// The name of a picture; empty for none.
    std::string Icon;
    bool Wide = false;
    std::string Badge;
    std::string BadgeText;
    Color BadgeColor;
    std::string Title;
    std::string TitleText;
    std::string Subtitle;
    std::string SubtitleText;
    std::string Description;
    std::string DescriptionText;
    bool ShowChip = false;
    StoreChipContent ChipContent = StoreChipContent::Subtitle;
    std::string Chip;
    std::string ChipText;
    // With `None`, the multiplier, fixed value and reference item below may stay filled without
    // effect.
    StrikePriceMode StrikeMode = StrikePriceMode::None;
    // Applied to the item's own price, so 1 gives a comparison equal to the price itself. A
    // positive multiplier in the layout takes its place.
    double StrikeMultiplier = 1;
    // Used as it stands, with no conversion to the currency of the product.
    double FixedStrikeValue = 0;
    /// The id of the item whose price is the comparison; empty for none.
    std::string ReferenceItem;
    std::string StrikePrefix;
    std::string StrikePrefixText;
    bool ShowYouSave = false;

    bool UsesStrikeMultiplier() const { return StrikeMode == StrikePriceMode::Multiplier; }
    bool UsesFixedStrikeValue() const { return StrikeMode == StrikePriceMode::FixedValue; }
    bool UsesReferenceItem() const { return StrikeMode == StrikePriceMode::ReferenceItem; }
    bool HasNoStrikePrice() const { return StrikeMode == StrikePriceMode::None; }
    bool ShowsGemBonusChip() const { return ShowChip && ChipContent == StoreChipContent::GemBaseAndBonus; }
    // A prefix has nothing to precede without a strike price, so a filled term is ignored under
    // `None`.
    bool HasStrikePrefixTerm() const { return !HasNoStrikePrice() && !IsBlank(StrikePrefix); }
    bool HasBadgeTerm() const { return !IsBlank(Badge); }
    bool HasTitleTerm() const { return !IsBlank(Title); }
    bool HasSubtitleTerm() const { return !IsBlank(Subtitle); }
    bool HasDescriptionTerm() const { return !IsBlank(Description); }
    // Needs all three: a shown chip, the gem content and a term. A term left behind after
    // switching to `Subtitle` gives false.
    bool HasChipTerm() const { return ShowsGemBonusChip() && !IsBlank(Chip); }

    // The archive gets each member by reference, so the same list serves reading and writing. The
    // quoted keys name the stored fields: changing one cuts existing data off from its member,
    // while renaming a member is harmless as long as its key stays.
    template <class Archive>
    void Fields(Archive& field) {
        field("cardTemplateId", CardTemplateId);
        field("icon", Icon);
        field("wide", Wide);
        field("badge", Badge);
        field("badgeText", BadgeText);
        field("badgeColor", BadgeColor);
        field("title", Title);
        field("titleText", TitleText);
        field("subtitle", Subtitle);
        field("subtitleText", SubtitleText);
        field("description", Description);
        field("descriptionText", DescriptionText);
        field("showChip", ShowChip);
        field("chipContent", ChipContent);
        field("chip", Chip);
        field("chipText", ChipText);
        field("strikeMode", StrikeMode);
        field("strikeMultiplier", StrikeMultiplier);
        field("fixedStrikeValue", FixedStrikeValue);
        field("referenceItem", ReferenceItem);
        field("strikePrefix", StrikePrefix);
        field("strikePrefixText", StrikePrefixText);
        field("showYouSave", ShowYouSave);
    }
};

}  // namespace pitchmoor
