#pragma once

#include <memory>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/mesh.h"

namespace pitchmoor {

/// A bitmap in the form that one target draws from. It must not outlive that target.
class Texture {
public:
    virtual ~Texture() = default;
};

/// Where triangles become pixels.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    /// Null when the target cannot hold it.
    virtual std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) = 0;
    /// Starts a frame in black.
    virtual void Clear(PixelSize size) = 0;
    /// Blends the mesh, multiplied by the texture if there is one. The clip is in whole pixels, inside the frame.
    virtual void Draw(const Mesh& mesh, const Texture* texture, const Rect& clip) = 0;
};

}  // namespace pitchmoor
