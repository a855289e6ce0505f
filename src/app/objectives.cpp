/*
 * Adds the systems behind objectives, live challenges and sponsors to the scene, and screens for
 * objectives and sponsorships. The live challenges get no screen here; their view is embedded in
 * the store.
 */
#include "app/areas.h"
#include "progression/challenges/live_challenge_system.h"
#include "progression/objectives/objective_screens.h"
#include "progression/objectives/sponsors.h"
#include "shell/navigation.h"

namespace pitchmoor {

void AddObjectives(Node& scene) {
    scene.AddChild("Objectives").Add<ObjectiveManager>();
    scene.AddChild("LiveChallenges").Add<LiveChallengeSystem>();
    scene.AddChild("Sponsors").Add<Sponsors>();

    Navigation::Instance->AddScreen(CanvasKey::PlayerObjectives).Add<ObjectivesView>();
    Navigation::Instance->AddScreen(CanvasKey::Sponsorships).Add<SponsorView>();
}

}  // namespace pitchmoor
