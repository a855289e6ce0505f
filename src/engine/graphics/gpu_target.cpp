/*
 * Draws meshes into a window through an SDL renderer. Create hands a finished renderer to the
 * private constructor, and the target owns it from then on. A frame is Clear, then any number of
 * Draw calls, then Present. Draw converts each mesh to SDL's vertex type in a reused buffer and
 * changes the renderer's clip only when it differs from the remembered one.
 */
#include "engine/graphics/gpu_target.h"

#include <SDL.h>

namespace pitchmoor {
namespace {

struct GpuTexture final : Texture {
    explicit GpuTexture(SDL_Texture* texture) : texture(texture, SDL_DestroyTexture) {}
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture;
};

SDL_Vertex ToSdl(const MeshVertex& vertex) {
    const Pixel color = Pixel::From(vertex.color);
    return {{vertex.position.x, vertex.position.y}, {color.r, color.g, color.b, color.a}, {vertex.uv.x, vertex.uv.y}};
}

}  // namespace

std::unique_ptr<GpuTarget> GpuTarget::Create(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    // The target owns the renderer from here, so the null returned below for a software renderer
    // also destroys it.
    std::unique_ptr<GpuTarget> target(new GpuTarget(renderer));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE ? nullptr : std::move(target);
}

GpuTarget::GpuTarget(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
}

GpuTarget::~GpuTarget() {
    // SDL frees a renderer's textures along with it, so each GpuTexture must be gone before its
    // target is.
    SDL_DestroyRenderer(_renderer);
}

std::unique_ptr<Texture> GpuTarget::CreateTexture(Bitmap bitmap) {
    const auto [width, height] = bitmap.size;
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    // The last argument is the number of bytes in a row; the rows follow each other without
    // padding.
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), width * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_unique<GpuTexture>(texture);
}

void GpuTarget::Clear(PixelSize /*size*/) {
    // The remembered clip and the renderer's own are reset together, or the next Draw could take
    // an outdated clip for the current one.
    _clip = {};
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
}

void GpuTarget::Draw(const Mesh& mesh, const Texture* texture, const Rect& clip) {
    if (clip != _clip) {
        _clip = clip;
        const SDL_Rect pixels{RoundHalfEven(clip.x), RoundHalfEven(clip.y), RoundHalfEven(clip.width),
                              RoundHalfEven(clip.height)};
        SDL_RenderSetClipRect(_renderer, &pixels);
    }
    _vertices.clear();
    for (const MeshVertex& vertex : mesh.vertices) _vertices.push_back(ToSdl(vertex));
    // The cast is unchecked, so the texture must come from this class's CreateTexture. Null draws
    // the plain vertex colours.
    SDL_RenderGeometry(_renderer, texture ? static_cast<const GpuTexture*>(texture)->texture.get() : nullptr,
                       _vertices.data(), static_cast<int>(_vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

void GpuTarget::Present() {
    SDL_RenderPresent(_renderer);
}

}  // namespace pitchmoor
