#include "engine/graphics/fonts.h"

#include <algorithm>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

/// In the order of `Font`.
constexpr const char* kFiles[] = {"Inter-Medium.otf",      "Inter-SemiBold.otf",         "Inter-Bold.otf",
                                  "InterDisplay-Bold.otf", "InterDisplay-ExtraBold.otf", "MaterialIcons-Regular.ttf"};

/// Large enough that a width in whole pixels is exact for any screen.
constexpr int kMeasuringSize = 2048;
constexpr unsigned kPointsPerInch = 72;
constexpr std::size_t kMaxAdvances = 20'000;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontPointer Open(const std::string& path, int hinting) {
    FontPointer font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), hinting);
    return font;
}

/// The rasteriser moves the baseline down when an accent rises above the font's ascent.
int BaselineOf(TTF_Font* font, std::string_view text, int height) {
    int baseline = TTF_FontAscent(font);
    if (height <= TTF_FontHeight(font)) return baseline;
    for (const char32_t code : ToCodePoints(text)) {
        int top = 0;
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, &top, nullptr);
        baseline = std::max(baseline, top);
    }
    return baseline;
}

}  // namespace

struct Fonts::Face {
    FontPointer measuring;
    FontPointer drawing;
    int drawingSize = 0;
    std::unordered_map<std::uint64_t, float> advances;

    explicit Face(const std::string& path)
        : measuring(Open(path, TTF_HINTING_NONE)), drawing(Open(path, TTF_HINTING_LIGHT_SUBPIXEL)) {
        if (!measuring || !drawing) Log::Error("The font '{}' could not be read: {}", path, TTF_GetError());
    }

    float WidthInEms(const std::string& text) const {
        int width = 0;
        if (measuring) TTF_SizeUTF8(measuring.get(), text.c_str(), &width, nullptr);
        return static_cast<float>(width) / kMeasuringSize;
    }

    /// Measured between two upright letters, which do not kern and keep overhangs out of the width.
    float MeasureAdvance(char32_t previous, char32_t code) const {
        const std::string before = previous != 0 ? "H" + ToUtf8(previous) : "H";
        return std::max(0.0f, WidthInEms(before + ToUtf8(code) + "H") - WidthInEms(before + "H"));
    }
};

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    _faces = {};
    TTF_Quit();
}

Fonts::Face& Fonts::FaceOf(Font font) {
    const auto index = static_cast<std::size_t>(font);
    auto& face = Instance->_faces[index];
    if (!face) face = std::make_unique<Face>(Resources::PathOf(std::string("fonts/") + kFiles[index]));
    return *face;
}

float Fonts::GetAdvance(Font font, char32_t previous, char32_t code) {
    Face& face = FaceOf(font);
    if (face.advances.size() >= kMaxAdvances) face.advances.clear();
    const auto [entry, isNew] = face.advances.try_emplace(std::uint64_t{previous} << 32 | code);
    if (isNew) entry->second = face.MeasureAdvance(previous, code);
    return entry->second;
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
    const auto [entry, isNew] = Instance->_drawable.try_emplace(code, true);
    if (!isNew) return entry->second;
    for (int font = 0; font < static_cast<int>(Font::Icons); ++font) {
        // A font that could not be read draws nothing at all, and has said so.
        TTF_Font* measuring = FaceOf(static_cast<Font>(font)).measuring.get();
        if (measuring && !TTF_GlyphIsProvided32(measuring, code)) entry->second = false;
    }
    return entry->second;
}

Fonts::Raster Fonts::Rasterize(Font font, const std::string& text, int sizeInSteps) {
    Face& face = FaceOf(font);
    TTF_Font* drawing = face.drawing.get();
    if (!drawing) return {};
    if (face.drawingSize != sizeInSteps) {
        constexpr unsigned kDpi = kPointsPerInch / kStepsPerPixel;
        if (TTF_SetFontSizeDPI(drawing, sizeInSteps, kDpi, kDpi) != 0) return {};
        face.drawingSize = sizeInSteps;
    }
    Raster raster{Bitmap::Adopt(TTF_RenderUTF8_Blended(drawing, text.c_str(), {255, 255, 255, 255}))};
    raster.baseline = BaselineOf(drawing, text, raster.bitmap.size.height);
    return raster;
}

}  // namespace pitchmoor
