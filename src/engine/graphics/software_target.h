#pragma once

#include "engine/graphics/render_target.h"

namespace pitchmoor {

/// Draws into memory by a graphics card's rules, so that both give the same picture. SDL's own software renderer moves
/// vertices to whole pixels and does not filter textures, which loses all anti-aliasing.
class SoftwareTarget final : public RenderTarget {
public:
    std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) override;
    void Clear(PixelSize size) override;
    void Draw(const Mesh& mesh, const Texture* texture, const Rect& clip) override;

    const Bitmap& GetFrame() const { return _frame; }

private:
    Bitmap _frame;
};

}  // namespace pitchmoor
