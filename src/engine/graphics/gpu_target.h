#pragma once

#include "engine/graphics/render_target.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Window;

namespace pitchmoor {

/// Draws into a window with the graphics card.
class GpuTarget final : public RenderTarget {
public:
    /// Null when the window has no accelerated renderer.
    static std::unique_ptr<GpuTarget> Create(SDL_Window& window);
    ~GpuTarget() override;

    std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) override;
    void Clear(PixelSize size) override;
    void Draw(const Mesh& mesh, const Texture* texture, const Rect& clip) override;

    /// Shows the frame at the screen's next refresh.
    void Present();

private:
    explicit GpuTarget(SDL_Renderer* renderer);

    SDL_Renderer* _renderer;
    Rect _clip;
    std::vector<SDL_Vertex> _vertices;
};

}  // namespace pitchmoor
