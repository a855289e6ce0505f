#pragma once

#include "engine/engine.h"

namespace pitchmoor {

class Canvas;

/// The whole game: an engine and the scene. A window or the driver steps it, draws it and hands it input.
class Game {
public:
    /// Throws `DataError` when the asset folder or an asset cannot be used.
    explicit Game(const EngineOptions& options);

    void Step() { _engine.Step(); }
    Canvas& GetCanvas() const;

private:
    Engine _engine;
};

}  // namespace pitchmoor
