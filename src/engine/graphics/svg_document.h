#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace pitchmoor {

/// An SVG picture, rewritten into what SDL_image can draw: `<use>` is expanded, and clip paths and masks are left out.
class SvgDocument {
public:
    /// Throws `DataError` when the text is not a whole SVG document with a size.
    explicit SvgDocument(std::string_view text);

    Vec2 GetSize() const { return _size; }
    /// Stretched to fill the size.
    Bitmap Rasterize(PixelSize size) const;

private:
    Vec2 _size{0, 0};
    Rect _viewBox;
    std::string _content;
};

}  // namespace pitchmoor
