/*
 * Draws textured, coloured triangles into a bitmap in memory. `Draw` takes the mesh's indices in
 * threes, `DrawTriangle` sorts the corners from top to bottom and walks the pixel rows between
 * them, and `DrawRow` blends the pixels from the left edge to the right one. A pixel belongs to a
 * triangle when its centre does. `Clear` sets the size of the frame, so it must come before
 * `Draw`, whose clip has to lie inside that frame: pixels are written without a further check.
 */
#include "engine/graphics/software_target.h"

#include <algorithm>

namespace pitchmoor {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};

struct SoftwareTexture final : Texture {
    explicit SoftwareTexture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}
    Bitmap bitmap;
};

/// `amount` is 0..255.
Pixel Mix(Pixel from, Pixel to, int amount) {
    const int rest = 255 - amount;
    // Adding 127 rounds to the nearest value: going from 0 to 10 by 100 gives 1127 / 255 = 4,
    // where cutting off would give 3. An amount of 0 or 255 gives one end exactly.
    return {static_cast<std::uint8_t>((from.r * rest + to.r * amount + 127) / 255),
            static_cast<std::uint8_t>((from.g * rest + to.g * amount + 127) / 255),
            static_cast<std::uint8_t>((from.b * rest + to.b * amount + 127) / 255),
            static_cast<std::uint8_t>((from.a * rest + to.a * amount + 127) / 255)};
}

Pixel Multiply(Pixel a, Pixel b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255), static_cast<std::uint8_t>(a.a * b.a / 255)};
}

void Blend(Pixel& target, Pixel source) {
    // The colours are not premultiplied, so alpha serves as the amount. Mixing towards an alpha of
    // 255 keeps the frame opaque, as `Clear` made it.
    if (source.a > 0) target = Mix(target, {source.r, source.g, source.b, 255}, source.a);
}

Pixel SampleBilinear(const Bitmap& bitmap, Vec2 uv) {
    const auto [width, height] = bitmap.size;
    // Texel centres lie at halves, hence the 0.5. In a width of 4, a `uv.x` of 0.5 gives 1.5,
    // halfway between texels 1 and 2. The clamp repeats the border texels, and needs a bitmap of
    // at least one pixel.
    const float x = Clamp(uv.x * static_cast<float>(width) - 0.5f, 0.0f, static_cast<float>(width - 1));
    const float y = Clamp(uv.y * static_cast<float>(height) - 0.5f, 0.0f, static_cast<float>(height - 1));
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const Pixel* upper = &bitmap.At(left, top);
    // In the last row and the last column the neighbour is the texel itself, which avoids reading
    // past the bitmap.
    const Pixel* lower = top + 1 < height ? upper + width : upper;
    const int right = left + 1 < width ? 1 : 0;
    const int across = ToByte(x - static_cast<float>(left));
    return Mix(Mix(upper[0], upper[right], across), Mix(lower[0], lower[right], across),
               ToByte(y - static_cast<float>(top)));
}

MeshVertex Between(const MeshVertex& from, const MeshVertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)};
}

/// Always taken from the upper end, so that two triangles agree on the edge that they share.
MeshVertex OnEdge(const MeshVertex& upper, const MeshVertex& lower, float y) {
    return Between(upper, lower, InverseLerp(upper.position.y, lower.position.y, y));
}

/// The first pixel whose centre is not before the coordinate, inside the bounds.
int FirstPixelFrom(float coordinate, float min, float max) {
    // A coordinate of 2.5 gives pixel 2, and 2.6 gives pixel 3. The same rule gives the first
    // pixel inside and the first one beyond, so triangles that share an edge neither overlap nor
    // leave a gap.
    return CeilToInt(Clamp(coordinate, min, max) - 0.5f);
}

void DrawRow(Pixel* row, const MeshVertex& left, const MeshVertex& right, const Bitmap* texture, const Rect& clip) {
    const int begin = FirstPixelFrom(left.position.x, clip.x, clip.x + clip.width);
    const int end = FirstPixelFrom(right.position.x, clip.x, clip.x + clip.width);
    if (begin >= end) return;

    const Pixel first = Pixel::From(left.color);
    const Pixel last = Pixel::From(right.color);
    const bool even = first == last;
    if (even && !texture && first.a == 255) return std::fill(row + begin, row + end, first);

    // Cannot divide by zero: `begin < end` means that the right edge lies beyond the left one.
    const float step = 1 / (right.position.x - left.position.x);
    const Vec2 uvChange = right.uv - left.uv;
    for (int x = begin; x < end; ++x) {
        const float t = (static_cast<float>(x) + 0.5f - left.position.x) * step;
        Pixel source = even ? first : Mix(first, last, ToByte(t));
        if (texture) source = Multiply(source, SampleBilinear(*texture, left.uv + uvChange * t));
        Blend(row[x], source);
    }
}

void DrawTriangle(Bitmap& frame, const MeshVertex* top, const MeshVertex* middle, const MeshVertex* bottom,
                  const Bitmap* texture, const Rect& clip) {
    // Three swaps are enough to sort three corners by height. The order in which the mesh lists
    // them, and so the winding, makes no difference.
    if (middle->position.y < top->position.y) std::swap(top, middle);
    if (bottom->position.y < middle->position.y) std::swap(middle, bottom);
    if (middle->position.y < top->position.y) std::swap(top, middle);

    const int end = FirstPixelFrom(bottom->position.y, clip.y, clip.y + clip.height);
    for (int row = FirstPixelFrom(top->position.y, clip.y, clip.y + clip.height); row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        MeshVertex left = OnEdge(*top, *bottom, y);
        // The row's centre is at or below the top corner and above the bottom one, so the edge
        // chosen here has a height and `OnEdge` can divide by it. A flat triangle gets no rows at
        // all.
        MeshVertex right = y < middle->position.y ? OnEdge(*top, *middle, y) : OnEdge(*middle, *bottom, y);
        // The middle corner may lie on either side of the long edge.
        if (right.position.x < left.position.x) std::swap(left, right);
        DrawRow(&frame.At(0, row), left, right, texture, clip);
    }
}

}  // namespace

std::unique_ptr<Texture> SoftwareTarget::CreateTexture(Bitmap bitmap) {
    return std::make_unique<SoftwareTexture>(std::move(bitmap));
}

void SoftwareTarget::Clear(PixelSize size) {
    if (_frame.size != size) _frame = Bitmap(size);
    std::ranges::fill(_frame.pixels, kBlack);
}

void SoftwareTarget::Draw(const Mesh& mesh, const Texture* texture, const Rect& clip) {
    // The texture must come from a `SoftwareTarget`; the cast does not check it.
    const Bitmap* bitmap = texture ? &static_cast<const SoftwareTexture*>(texture)->bitmap : nullptr;
    const auto corner = [&mesh](std::size_t index) { return &mesh.vertices[mesh.indices[index]]; };
    // The number of indices must be a multiple of three. Later triangles are blended over earlier
    // ones.
    for (std::size_t index = 0; index < mesh.indices.size(); index += 3) {
        DrawTriangle(_frame, corner(index), corner(index + 1), corner(index + 2), bitmap, clip);
    }
}

}  // namespace pitchmoor
