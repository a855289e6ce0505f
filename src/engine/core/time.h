#pragma once

#include <cstdint>

#include "engine/core/singleton.h"

namespace pitchmoor {

/// The frame clock. Every frame is one fixed step; "real" time is game time without the time scale.
class Time : public Singleton<Time> {
public:
    static constexpr int kStepsPerSecond = 120;
    static constexpr float kStep = 1.0f / kStepsPerSecond;

    static float DeltaTime() { return Instance->_deltaTime; }
    static constexpr float RealDeltaTime() { return kStep; }

    /// Seconds of game time, always above 0.
    static double Now() { return Instance->_scaledSteps / kStepsPerSecond; }
    static double RealNow() { return static_cast<double>(Instance->_frame) / kStepsPerSecond; }
    static std::int64_t Frame() { return Instance->_frame; }

    static float Scale() { return Instance->_scale; }
    /// Holds from the next frame on.
    static void SetScale(float scale) { Instance->_scale = scale; }

    void BeginFrame() {
        ++_frame;
        _scaledSteps += _scale;
        _deltaTime = kStep * _scale;
    }

private:
    std::int64_t _frame = 1;
    double _scaledSteps = 1;
    float _deltaTime = kStep;
    float _scale = 1;
};

}  // namespace pitchmoor
