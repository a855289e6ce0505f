#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace pitchmoor {

constexpr float kPi = 3.14159265358979f;
constexpr float kRadiansPerDegree = kPi / 180;

/// Unlike `std::clamp` it accepts bounds in the wrong order; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where the value lies between the two, 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 1 for 0.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
inline float MoveTowards(float from, float to, float maxDelta) {
    return std::abs(to - from) <= maxDelta ? to : from + Sign(to - from) * maxDelta;
}
/// The short way from one angle to another, -180..180 degrees.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

// Conversions to int stop at its limits, and give 0 for what is not a number.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        Clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}
/// 2.5 gives 2 and 3.5 gives 4.
inline int RoundHalfEven(double value) {
    return TruncateToInt(std::rint(value));
}

}  // namespace pitchmoor
