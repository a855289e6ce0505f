#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    /// Whether every font of text has a glyph for the character, of its own or from a fallback font, so that it
    /// never shows as an empty box. Invisible characters have none to show.
    static bool CanDraw(char32_t code);
    /// Format characters, such as the marks of direction, that shape the text around them but have no shape of their
    /// own. They are neither measured nor drawn.
    static bool IsInvisible(char32_t code);
    /// A character that the font lacks is drawn in the first fallback font that has it. A piece in a script written
    /// from right to left is drawn so, among pieces that follow each other from left to right.
    static Raster Rasterize(Font font, const std::string& text, int sizeInSteps);

private:
    struct Face;
    struct Piece;

    static Face& FaceOf(Font font);
    /// The face that draws the character in this font: its own, a fallback, or none.
    static Face* FindFace(Font font, char32_t code);
    static std::vector<Piece> SplitByFace(Font font, const std::string& text);

    std::array<std::unique_ptr<Face>, static_cast<int>(Font::Icons) + 1> _faces;
    /// By file name.
    std::map<std::string, std::unique_ptr<Face>, std::less<>> _fallbacks;
    std::unordered_map<std::uint64_t, Face*> _facesOfCharacters;
    std::map<std::string, bool, std::less<>> _icons;
    std::unordered_map<char32_t, bool> _drawable;
};

}  // namespace pitchmoor
