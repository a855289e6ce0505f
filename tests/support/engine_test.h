#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "support/sandbox.h"

namespace pitchmoor {

/// A running engine with an empty scene. A logged error fails the test unless the test takes it.
class EngineTest : public testing::Test, protected Sandbox {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Puts a component on a new node under the root.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return Scene::Root().AddChild().Add<T>(std::forward<Args>(args)...);
    }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Quits and starts again with an empty scene, on the same data folder and with the current `options`.
    void Restart();

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::optional<Engine> _engine;
};

}  // namespace pitchmoor
