/*
 * Builds the engine's facilities as members of one struct, runs them a frame at a time and takes
 * them down in reverse order. The order of the members is therefore the order of dependence, and
 * moving one changes what it can use at both ends of its life.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/inline_sprites.h"
#include "engine/graphics/pictures.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"

namespace pitchmoor {

/// In order of creation. The scene is last, so its components can use all the rest until they are gone.
struct Engine::Facilities {
    // First, because the initialisers below read it.
    const EngineOptions options;
    Log log{options.logSink};
    Time time;
    Clock clock{options.virtualClock};
    Random random{options.seed};
    Resources resources{options.assetFolder};
    Files files{options.dataFolder, options.fileFaults};
    Preferences preferences;
    Application application{options};
    Formats formats{options.locale};
    Localization localization;
    Fonts fonts;
    InlineSprites inlineSprites;
    Pictures pictures;
    Audio audio{options.playsSound};
    Scene scene;

    explicit Facilities(EngineOptions engineOptions) : options(std::move(engineOptions)) {}
};

Engine::Engine(const EngineOptions& options) : _facilities(std::make_unique<Facilities>(options)) {}

Engine::~Engine() {
    // Handlers still find every facility alive, as the members are destroyed after this body.
    Application::OnQuit.Raise();
}

void Engine::Step() {
    // Before the scene, so that its components see the time of this frame.
    _facilities->time.BeginFrame();
    _facilities->scene.Step();
}

}  // namespace pitchmoor
