#pragma once

namespace pitchmoor {

/// Smooth noise in 0..1 with about one hill or hollow to a unit. It is 0.5 where both coordinates are whole.
float PerlinNoise(float x, float y);

}  // namespace pitchmoor
