/*
 * Puts the prize ceremony and the career unlocks on one `Awards` node of the scene, and gives the
 * ceremony's view a base-menu screen of its own.
 */
#include "app/areas.h"
#include "progression/awards/career_unlocks.h"
#include "progression/awards/ceremony_view.h"
#include "progression/awards/prize_ceremony.h"
#include "shell/navigation.h"

namespace pitchmoor {

void AddAwards(Node& scene) {
    Node& awards = scene.AddChild("Awards");
    awards.Add<PrizeCeremony>(AwardSettings::FromAssets());
    awards.Add<CareerUnlocks>();
    Navigation::Instance->AddScreen(CanvasKey::Ceremony, ScreenKind::BaseMenu).Add<CeremonyView>();
}

}  // namespace pitchmoor
