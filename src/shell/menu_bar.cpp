/*
 * Shows or hides the scene's menu bar, searching inactive nodes too so that a hidden bar can
 * return.
 */
#include "shell/menu_bar.h"

#include "engine/core/scene.h"

namespace pitchmoor {

void SetMenuBarVisible(bool visible) {
    if (auto* menuBar = Scene::Find<IMenuBar>(Inactive::Include)) menuBar->SetVisible(visible);
}

}  // namespace pitchmoor
