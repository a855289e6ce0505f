/*
 * Shifts glm's Perlin noise from around -1..1 into 0..1.
 */
#include "engine/math/noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/math/vector.h"

namespace pitchmoor {

float PerlinNoise(float x, float y) {
    return Clamp01((glm::perlin(Vec2(x, y)) + 1) / 2);
}

}  // namespace pitchmoor
