#pragma once

#include "shell/kit/kit_view.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {

/// The club's kit, or the grey one for null.
void ShowKit(KitView& kit, const ClubDefinitionSO* club);
/// The same from behind, with a name and a number that can be read on it.
void ShowShirt(KitView& kit, const ClubDefinitionSO* club, std::string_view name, int number);
/// The ground of a card about the club: its shirt colour fading into the card's.
Paint ClubGlow(const ClubDefinitionSO* club);
/// Hides the image for null.
void ShowFlag(Image& flag, const NationDefinitionSO* nation);

}  // namespace pitchmoor
