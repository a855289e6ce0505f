/*
 * Owns the engine's life around a test and moves its time on by whole frames.
 */
#include "support/engine_test.h"

namespace pitchmoor {

EngineTest::EngineTest() {
    Restart();
}

EngineTest::~EngineTest() {
    // The engine ends first, so errors logged while it shuts down are reported too.
    _engine.reset();
    for (const std::string& error : errors) ADD_FAILURE() << "Logged error: " << error;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->Step();
}

void EngineTest::RunFor(float seconds) {
    Step(RoundHalfEven(seconds * Time::kStepsPerSecond));
}

void EngineTest::Restart() {
    _engine.emplace(options);
}

}  // namespace pitchmoor
