/*
 * Measures and draws text with SDL_ttf, turning to fallback fonts for characters that a font
 * lacks. `FindFace` chooses the face of a character for both `GetAdvance` and `Rasterize`, so that
 * widths agree with what is drawn. `Rasterize` cuts the text into pieces of one face each, renders
 * them and joins them on a common baseline. Faces, advances and lookups are kept in the single
 * instance, and the pointers between them hold because no face is dropped before the destructor.
 */
#include "engine/graphics/fonts.h"

#include <algorithm>
#include <unordered_map>

#include <SDL_ttf.h>
#include <unicode/uchar.h>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

/// In the order of `Font`.
constexpr const char* kFiles[] = {"Inter-Medium.otf",      "Inter-SemiBold.otf",         "Inter-Bold.otf",
                                  "InterDisplay-Bold.otf", "InterDisplay-ExtraBold.otf", "MaterialIcons-Regular.ttf"};

/// Where the fonts of text lack a character, as they lack the signs of many currencies.
struct Fallback {
    const char* regular;
    const char* bold;
    /// ISO 15924, so that its letters are shaped as the script joins them.
    const char* script = nullptr;
    // Also tells `SplitByFace` whether a mark of direction speaks for this face.
    bool rightToLeft = false;
};

/// Tried in this order.
constexpr Fallback kFallbacks[] = {
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "Arab", true},
    {"NotoSansAdlam-Regular.ttf", "NotoSansAdlam-Bold.ttf", "Adlm", true},
    {"NotoSansArmenian-Regular.ttf", "NotoSansArmenian-Bold.ttf", "Armn"},
    {"NotoSansBengali-Regular.ttf", "NotoSansBengali-Bold.ttf", "Beng"},
    {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", "Deva"},
    {"NotoSansEthiopic-Regular.ttf", "NotoSansEthiopic-Bold.ttf", "Ethi"},
    {"NotoSansKhmer-Regular.ttf", "NotoSansKhmer-Bold.ttf", "Khmr"},
    {"NotoSansSinhala-Regular.ttf", "NotoSansSinhala-Bold.ttf", "Sinh"},
    {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "Thai"},
    // Chinese, Japanese and Korean, in one weight.
    {"DroidSansFallbackFull.ttf", "DroidSansFallbackFull.ttf"},
};

/// Large enough that a width in whole pixels is exact for any screen.
constexpr int kMeasuringSize = 2048;
constexpr unsigned kPointsPerInch = 72;
// For each face. `GetAdvance` empties the whole map when it is reached.
constexpr std::size_t kMaxAdvances = 20'000;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// Null when the file cannot be opened. Script and direction are set for measuring as well as
// drawing, since they change how letters join and so how wide they are.
FontPointer Open(const std::string& path, int hinting, const Fallback* fallback) {
    FontPointer font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) return font;
    TTF_SetFontHinting(font.get(), hinting);
    if (fallback && fallback->script) TTF_SetFontScriptName(font.get(), fallback->script);
    if (fallback && fallback->rightToLeft) TTF_SetFontDirection(font.get(), TTF_DIRECTION_RTL);
    return font;
}

bool IsBold(Font font) {
    return font == Font::Bold || font == Font::DisplayBold || font == Font::DisplayExtraBold;
}

/// Spaces and punctuation, which take the direction of the characters around them.
bool IsNeutral(char32_t code) {
    return u_isUWhiteSpace(static_cast<UChar32>(code)) || u_ispunct(static_cast<UChar32>(code));
}

// These are never drawn, but `SplitByFace` reads them to decide where punctuation belongs.
constexpr char32_t kLeftToRightMark = U'\u200e';
constexpr char32_t kRightToLeftMark = U'\u200f';
constexpr char32_t kArabicLetterMark = U'\u061c';

/// The rasteriser moves the baseline down when an accent rises above the font's ascent.
int BaselineOf(TTF_Font* font, std::string_view text, int height) {
    int baseline = TTF_FontAscent(font);
    // No taller than usual means that nothing rises above the ascent, so the glyphs need no look.
    // Otherwise, with an ascent of 20 and an accent reaching 23, the baseline is 23.
    if (height <= TTF_FontHeight(font)) return baseline;
    for (const char32_t code : ToCodePoints(text)) {
        int top = 0;
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, &top, nullptr);
        baseline = std::max(baseline, top);
    }
    return baseline;
}

}  // namespace

// One font file opened twice: `measuring` stays large and unhinted, while `drawing` changes size
// as asked. Either may be null, in which case widths are 0 or rasters empty. A face that failed is
// kept like any other, so its file is not tried again.
struct Fonts::Face {
    FontPointer measuring;
    FontPointer drawing;
    // 0 until `Render` has set a size.
    int drawingSize = 0;
    bool rightToLeft = false;
    // The key is the previous character in the upper 32 bits and the character in the lower.
    // Widths measured in a fallback are kept here too, under the font that was asked for.
    std::unordered_map<std::uint64_t, float> advances;

    explicit Face(const std::string& path, const Fallback* fallback = nullptr)
        : measuring(Open(path, TTF_HINTING_NONE, fallback)),
          drawing(Open(path, TTF_HINTING_LIGHT_SUBPIXEL, fallback)),
          rightToLeft(fallback && fallback->rightToLeft) {
        if (!measuring || !drawing) Log::Error("The font '{}' could not be read: {}", path, TTF_GetError());
    }

    bool Has(char32_t code) const { return measuring && TTF_GlyphIsProvided32(measuring.get(), code); }

    float WidthInEms(const std::string& text) const {
        int width = 0;
        if (measuring) TTF_SizeUTF8(measuring.get(), text.c_str(), &width, nullptr);
        // At the measuring size an em is 2048 pixels, so a width of 1024 is 0.5.
        return static_cast<float>(width) / kMeasuringSize;
    }

    /// Measured between two upright letters, which do not kern and keep overhangs out of the width.
    float MeasureAdvance(char32_t previous, char32_t code) const {
        const std::string before = previous != 0 ? "H" + ToUtf8(previous) : "H";
        // For an A after a T this is the width of "HTAH" less that of "HTH", which leaves the A
        // and its kerning against the T. Shaping can make the difference negative, hence the
        // floor.
        return std::max(0.0f, WidthInEms(before + ToUtf8(code) + "H") - WidthInEms(before + "H"));
    }

    Raster Render(const std::string& text, int sizeInSteps) {
        TTF_Font* font = drawing.get();
        if (!font) return {};
        // Setting a size makes SDL_ttf drop its cached glyphs, so an unchanged one is skipped.
        if (drawingSize != sizeInSteps) {
            // 72 / 4 = 18 dots per inch make each point a quarter of a pixel. The size is a whole
            // number, yet 50 steps give 12.5 pixels.
            constexpr unsigned kDpi = kPointsPerInch / kStepsPerPixel;
            if (TTF_SetFontSizeDPI(font, sizeInSteps, kDpi, kDpi) != 0) return {};
            drawingSize = sizeInSteps;
        }
        // Text without width gives a null surface, which `Adopt` turns into an empty bitmap.
        Raster raster{Bitmap::Adopt(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}))};
        raster.baseline = BaselineOf(font, text, raster.bitmap.size.height);
        return raster;
    }
};

/// Characters of a text that one face draws together.
struct Fonts::Piece {
    Face* face;
    std::string text;
};

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    // The faces must be closed while SDL_ttf is still running; left to the members' own
    // destruction, they would close after `TTF_Quit`.
    _faces = {};
    _fallbacks.clear();
    TTF_Quit();
}

Fonts::Face& Fonts::FaceOf(Font font) {
    const auto index = static_cast<std::size_t>(font);
    auto& face = Instance->_faces[index];
    if (!face) face = std::make_unique<Face>(Resources::PathOf(std::string("fonts/") + kFiles[index]));
    return *face;
}

Fonts::Face* Fonts::FindFace(Font font, char32_t code) {
    Face& own = FaceOf(font);
    // A font that could not be read draws nothing at all, and has said so.
    if (!own.measuring || own.Has(code)) return &own;
    const auto [entry, isNew] =
        Instance->_facesOfCharacters.try_emplace(std::uint64_t{static_cast<unsigned>(font)} << 32 | code, nullptr);
    if (!isNew) return entry->second;
    for (const Fallback& fallback : kFallbacks) {
        const char* file = IsBold(font) ? fallback.bold : fallback.regular;
        // Shared by all fonts that name the same file. A fallback is opened once the search
        // reaches it, so a character found late in the list opens those before it as well.
        auto& face = Instance->_fallbacks[file];
        if (!face) face = std::make_unique<Face>(Resources::PathOf(std::string("fonts/") + file), &fallback);
        if (face->Has(code)) return entry->second = face.get();
    }
    return nullptr;
}

float Fonts::GetAdvance(Font font, char32_t previous, char32_t code) {
    Face& own = FaceOf(font);
    // Must come before the new entry, which clearing would destroy while it is still being filled.
    if (own.advances.size() >= kMaxAdvances) own.advances.clear();
    const auto [entry, isNew] = own.advances.try_emplace(std::uint64_t{previous} << 32 | code);
    if (!isNew) return entry->second;
    // Icon names are never split among fallbacks.
    if (font == Font::Icons) return entry->second = own.MeasureAdvance(previous, code);
    if (IsInvisible(code)) return entry->second = 0;

    Face* face = FindFace(font, code);
    // No font has it, so the font's own sign for a missing glyph is measured, just as
    // `SplitByFace` has it drawn.
    if (!face) face = &own;
    // Kerning holds only between two characters of one face.
    if (previous != 0 && FindFace(font, previous) != face) previous = 0;
    return entry->second = face->MeasureAdvance(previous, code);
}

bool Fonts::CheckIcon(std::string_view name) {
    auto& icons = Instance->_icons;
    if (const auto known = icons.find(name); known != icons.end()) return known->second;

    // The letters of a known name join into one square glyph.
    const bool exists = RoundHalfEven(FaceOf(Font::Icons).WidthInEms(std::string(name))) == 1;
    if (!exists) Log::Error("There is no icon named '{}'.", name);
    icons.emplace(name, exists);
    return exists;
}

bool Fonts::CanDraw(char32_t code) {
    const auto [entry, isNew] = Instance->_drawable.try_emplace(code, !IsInvisible(code));
    if (!isNew || !entry->second) return entry->second;
    // Relies on `Icons` being the last value of `Font`, after all fonts of text.
    for (int font = 0; font < static_cast<int>(Font::Icons); ++font) {
        if (!FindFace(static_cast<Font>(font), code)) entry->second = false;
    }
    return entry->second;
}

bool Fonts::IsInvisible(char32_t code) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::vector<Fonts::Piece> Fonts::SplitByFace(Font font, const std::string& text) {
    const std::u32string codes = ToCodePoints(text);
    // Whether the next character that has a direction of its own is drawn by this face.
    const auto continues = [&](std::size_t from, const Face* face) {
        for (std::size_t index = from; index < codes.size(); ++index) {
            const char32_t code = codes[index];
            if (code == kRightToLeftMark || code == kArabicLetterMark) return face->rightToLeft;
            if (code == kLeftToRightMark) return false;
            if (!IsNeutral(code) && !IsInvisible(code)) return FindFace(font, code) == face;
        }
        return false;
    };
    std::vector<Piece> pieces;
    for (std::size_t index = 0; index < codes.size(); ++index) {
        const char32_t code = codes[index];
        // Left out of the pieces, just as `GetAdvance` gives them no width.
        if (IsInvisible(code)) continue;
        Face* face = FindFace(font, code);
        if (!face) face = &FaceOf(font);
        // Between two characters of a fallback, as in "ج.م.", a space or a mark goes with them.
        if (Face* last = pieces.empty() ? nullptr : pieces.back().face;
            last && last != face && IsNeutral(code) && last->Has(code) && continues(index + 1, last)) {
            face = last;
        }
        if (pieces.empty() || pieces.back().face != face) pieces.push_back({face, {}});
        pieces.back().text += ToUtf8(code);
    }
    return pieces;
}

Fonts::Raster Fonts::Rasterize(Font font, const std::string& text, int sizeInSteps) {
    // The name must stay whole for its letters to join into the icon.
    if (font == Font::Icons) return FaceOf(font).Render(text, sizeInSteps);
    std::vector<Piece> pieces = SplitByFace(font, text);
    // The common case, which needs no joining.
    if (pieces.size() == 1) return pieces.front().face->Render(pieces.front().text, sizeInSteps);

    // Side by side on one baseline.
    std::vector<Raster> rasters;
    int width = 0;
    int baseline = 0;
    int below = 0;
    for (const Piece& piece : pieces) {
        Raster& raster = rasters.emplace_back(piece.face->Render(piece.text, sizeInSteps));
        width += raster.bitmap.size.width;
        // Heights 20 and 26 with baselines 15 and 18 give a baseline of 18 and 8 below it, so 26
        // in all. The first piece then starts 3 pixels down.
        baseline = std::max(baseline, raster.baseline);
        below = std::max(below, raster.bitmap.size.height - raster.baseline);
    }
    // There were no pieces, or none of them drew anything.
    if (width == 0) return {};
    Raster joined{Bitmap({width, baseline + below}), baseline};
    // A new bitmap is clear black, which would darken the edges of the letters when filtered. With
    // white everywhere, only the alpha needs copying.
    std::ranges::fill(joined.bitmap.pixels, Pixel{255, 255, 255, 0});
    int left = 0;
    for (const Raster& raster : rasters) {
        const int top = baseline - raster.baseline;
        for (int y = 0; y < raster.bitmap.size.height; ++y) {
            for (int x = 0; x < raster.bitmap.size.width; ++x) {
                std::uint8_t& alpha = joined.bitmap.At(left + x, top + y).a;
                alpha = std::max(alpha, raster.bitmap.At(x, y).a);
            }
        }
        left += raster.bitmap.size.width;
    }
    return joined;
}

}  // namespace pitchmoor
