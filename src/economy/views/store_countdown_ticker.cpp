/*
 * Raises Tick after every second of real time, from a single instance that EnsureRunning adds when
 * there is none.
 */
#include "economy/views/store_countdown_ticker.h"

#include "engine/core/scene.h"

namespace pitchmoor {

void StoreCountdownTicker::EnsureRunning() {
    if (!Instance) Scene::Root().AddChild("StoreCountdownTicker").Add<StoreCountdownTicker>();
}

Routine StoreCountdownTicker::Run() {
    while (true) {
        co_await RealSeconds(1);
        Tick.Raise();
    }
}

}  // namespace pitchmoor
