/*
 * Mounts a centred modal with a turning icon and keeps a pointer to it for switching it on and
 * off.
 */
#include "shell/buffering_screen.h"

#include "shell/effects.h"
#include "shell/kit/sheet.h"

namespace pitchmoor {

BufferingScreen::BufferingScreen(Node& node) : Component(node) {
    // A full turn takes 360 / 240 = 1.5 seconds.
    constexpr float kDegreesPerSecond = -240;
    Mount(node, Modal(Layer::Processing,
                      Icon("sports_soccer", Theme::kAccent, Theme::kHugeIcon).With<TurningAnimation>(kDegreesPerSecond))
                    .Centered()
                    .Ref(_bufferScreen));
}

void BufferingScreen::Toggle() {
    // While the parents are active, a second call undoes the first.
    _bufferScreen->SetActive(!_bufferScreen->IsActiveInHierarchy());
}

}  // namespace pitchmoor
