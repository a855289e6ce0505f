#pragma once

#include "engine/core/component.h"
#include "shell/canvas_key.h"

namespace pitchmoor {

class LoadingScreen;

/// Leads from the loading screen to the first screen: at the start, and again after a retirement.
class ScheduleGeneratorV2Bootstrap : public Component {
public:
    /// The start-up screen is for when a career is saved; otherwise the creation screen opens.
    ScheduleGeneratorV2Bootstrap(Node& node, LoadingScreen& loadingScreen, CanvasKey startupScreen)
        : Component(node), _loadingScreen(loadingScreen), _startupScreen(startupScreen) {}

    void BeginBootstrap();
    void SetProgress(int percentage);
    void HideLoadingScreen();

private:
    void OnStart() override { BeginBootstrap(); }
    Routine Bootstrap();

    LoadingScreen& _loadingScreen;
    CanvasKey _startupScreen;
    RoutineHandle _bootstrapping;
};

}  // namespace pitchmoor
