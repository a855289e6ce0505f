/*
 * Builds the training screen and adds the event cards to the frame's overlays. The upgrade overlay
 * and the button selection are embedded in the training screen itself, whereas the event cards are
 * not tied to one screen.
 */
#include "app/areas.h"
#include "progression/events/event_card_manager.h"
#include "progression/training/button_select.h"
#include "progression/training/skill_list_view.h"
#include "progression/training/upgrade_overlay.h"
#include "shell/frame.h"
#include "shell/navigation.h"

namespace pitchmoor {

void AddTrainingAndEvents(Frame& frame) {
    Node& training = Navigation::Instance->AddScreen(CanvasKey::PlayerTraining);
    training.Add<SkillListView>();
    Embed<UpgradeOverlay>().Into(training);
    Embed<ButtonSelect>().Into(training);

    Embed<EventCardManager>(EventDeck::FromAssets()).Into(frame.GetOverlays());
}

}  // namespace pitchmoor
