#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

/// Moves all of the store's countdowns together, once a second of real time.
class StoreCountdownTicker : public Component, public Singleton<StoreCountdownTicker> {
public:
    static inline Signal<> Tick;

    using Component::Component;

    static void EnsureRunning();

private:
    void OnStart() override { StartRoutine(Run()); }
    static Routine Run();
};

}  // namespace pitchmoor
