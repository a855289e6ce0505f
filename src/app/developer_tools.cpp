/*
 * Adds `AppSettings` in every run, but the F12 screenshot key and the cheat panel only for a
 * developer. The panel goes among the frame's overlays.
 */
#include "app/areas.h"
#include "app/developer/cheating_overlay.h"
#include "app/developer/screenshots.h"
#include "shell/frame.h"

namespace pitchmoor {

void AddAppSettingsAndTools(Node& scene, bool developer) {
    scene.AddChild("AppSettings").Add<AppSettings>(/*takesScreenshots=*/developer);
    if (!developer) return;
    scene.AddChild("Screenshotter").Add<Screenshotter>("F12");
    Embed<CheatingOverlay>().Into(Frame::Instance->GetOverlays());
}

}  // namespace pitchmoor
