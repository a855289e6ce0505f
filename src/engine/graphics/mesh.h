#pragma once

#include <span>
#include <vector>

#include "engine/graphics/painter.h"

namespace pitchmoor {

struct MeshVertex {
    Vec2 position{0, 0};
    Color color;
    /// Where the texture is sampled, 0..1.
    Vec2 uv{0, 0};
};

/// Triangles in pixels. Each shape fades out over a rim one pixel wide, which anti-aliases it on any target.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    /// Both replace the content.
    void Fill(std::span<const Vertex> outline);
    void Stroke(std::span<const Vertex> path, float width, bool closed);
};

}  // namespace pitchmoor
