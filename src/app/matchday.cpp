/*
 * Adds the match settings, the audio and the highlight list to the scene, then the screens before,
 * during and after a match. The highlight list comes first because `MatchView` takes it.
 */
#include "app/areas.h"
#include "competitions/match_settings.h"
#include "match/audio_manager.h"
#include "match/highlight_list.h"
#include "match/pitch/pitch_view.h"
#include "match/views/match_view.h"
#include "match/views/post_match_view.h"
#include "match/views/pre_match_view.h"
#include "shell/navigation.h"

namespace pitchmoor {

void AddMatchday(Node& scene) {
    scene.AddChild("MatchSettings").Add<MatchSettings>();
    scene.AddChild("MatchAudio").Add<AudioManager>();
    HighlightList& highlights = scene.AddChild("Highlights").Add<HighlightList>();

    Navigation& navigation = *Navigation::Instance;
    navigation.AddScreen(CanvasKey::Prematch).Add<PreMatchView>();
    // The pitch is built into a slot that the match view provides, so the view must exist first.
    BuildPitchView(
        navigation.AddScreen(CanvasKey::Match, ScreenKind::BaseMenu).Add<MatchView>(highlights).GetPitchSlot());
    navigation.AddScreen(CanvasKey::Postmatch, ScreenKind::BaseMenu).Add<PostMatchView>();
}

}  // namespace pitchmoor
