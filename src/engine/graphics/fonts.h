#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/singleton.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/text_layout.h"

namespace pitchmoor {

/// Measures and rasterises text. Each font is opened at its first use; one that cannot be is logged and draws nothing.
class Fonts : public Singleton<Fonts> {
public:
    /// Text is rasterised at multiples of a quarter of a pixel to the em.
    static constexpr int kStepsPerPixel = 4;

    struct Raster {
        /// White, with the shapes in its alpha.
        Bitmap bitmap;
        /// From the top, in pixels.
        int baseline = 0;
    };

    Fonts();
    ~Fonts();

    /// In ems, with the kerning against the previous character, which is 0 when there is none.
    static float GetAdvance(Font font, char32_t previous, char32_t code);
    /// Whether the icon font has this name. One that it lacks is logged once.
    static bool CheckIcon(std::string_view name);
    /// Whether every font of text has a glyph for the character, so that it never shows as an empty box.
    static bool CanDraw(char32_t code);
    static Raster Rasterize(Font font, const std::string& text, int sizeInSteps);

private:
    struct Face;

    static Face& FaceOf(Font font);

    std::array<std::unique_ptr<Face>, static_cast<int>(Font::Icons) + 1> _faces;
    std::map<std::string, bool, std::less<>> _icons;
    std::unordered_map<char32_t, bool> _drawable;
};

}  // namespace pitchmoor
