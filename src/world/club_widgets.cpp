/*
 * Puts club and nation data onto widgets, with a neutral look when there is no club or nation.
 */
#include "world/club_widgets.h"

#include "world/extensions.h"

namespace pitchmoor {

void ShowKit(KitView& kit, const ClubDefinitionSO* club) {
    if (!club) return kit.SetUnknown();
    kit.SetKit(club->GetPrimaryColor(), club->GetSecondaryColor(), club->GetFullKitStyleImage());
}

void ShowShirt(KitView& kit, const ClubDefinitionSO* club, std::string_view name, int number) {
    ShowKit(kit, club);
    // A plain kit is judged by its primary colour, a patterned one by its secondary. Without a
    // club the print is white.
    const Color print = club ? Extensions::DecideShirtTextColor(club->GetPrimaryColor(), club->GetSecondaryColor(),
                                                                club->GetKitStyle() != KitStyle::plain)
                             : Color::White();
    kit.SetPrint(name, std::to_string(number), print);
}

Paint ClubGlow(const ClubDefinitionSO* club) {
    if (!club) return {Theme::kRaised, Theme::kCard, Paint::Direction::Right};

    // A bright shirt gives less of itself, so that text stays readable.
    const Color shirt = club->GetPrimaryColor();
    // Falls from 0.5 at brightness 0 to 0.16 at brightness 1; a brightness of 0.5 gives 0.33.
    const float strength = Lerp(0.5f, 0.16f, Extensions::GetColorBrightness(shirt));
    return {Lerp(Theme::kCard, shirt, strength), Theme::kCard, Paint::Direction::Right};
}

void ShowFlag(Image& flag, const NationDefinitionSO* nation) {
    // Set in both cases, so an image hidden earlier for null comes back with the next nation.
    flag.SetShown(nation != nullptr);
    if (nation) flag.picture = nation->GetFlag();
}

}  // namespace pitchmoor
