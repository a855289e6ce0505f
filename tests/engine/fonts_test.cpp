#include "engine/graphics/fonts.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

constexpr int kSize = 42 * Fonts::kStepsPerPixel;
constexpr Font kTextFonts[] = {Font::Medium, Font::SemiBold, Font::Bold, Font::DisplayBold, Font::DisplayExtraBold};
/// Unassigned, so that every font draws its box for it.
constexpr const char* kNoSuchCharacter = "\u0378";

bool HasInk(const Bitmap& bitmap) {
    return std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel.a > 0; });
}

/// The marks of direction that the formats of right-to-left languages put beside a currency's sign.
bool IsDirectionMark(char32_t code) {
    return code == U'\u200e' || code == U'\u200f' || code == U'\u061c';
}

using FontsTest = EngineTest;

TEST_F(FontsTest, MoneyOnADeviceOfAnyScriptDrawsNoMissingGlyph) {
    const char* devices[] = {"ja_JP", "zh_CN", "ko_KR", "ar_EG", "hi_IN", "ru_RU", "th_TH",     "fa_IR",
                             "ne_NP", "hy_AM", "bn_BD", "am_ET", "km_KH", "si_LK", "ff_Adlm_SN"};
    for (const char* device : devices) {
        options.locale = device;
        Restart();
        // The career's money and a price in the device's currency, with the numbers written as the device writes
        // them until a language is chosen, and then as each language does.
        std::vector<std::string> texts;
        const auto note = [&] {
            texts.push_back(FormatMoney(-1'234'567));
            texts.push_back(FormatCurrency(499, GetRegionCurrency()));
        };
        note();
        for (const Language& language : Localization::GetSupportedLanguages()) {
            ASSERT_TRUE(Localization::SetLanguage(language.code));
            note();
        }
        for (const Font font : kTextFonts) {
            const Bitmap box = Fonts::Rasterize(font, kNoSuchCharacter, kSize).bitmap;
            ASSERT_TRUE(HasInk(box));
            for (const std::string& text : texts) {
                for (const char32_t code : ToCodePoints(text)) {
                    const Bitmap drawn = Fonts::Rasterize(font, ToUtf8(code), kSize).bitmap;
                    const std::string where =
                        fmt::format("U+{:04X} of '{}' on {}", static_cast<unsigned>(code), text, device);
                    if (IsDirectionMark(code)) {
                        EXPECT_FALSE(HasInk(drawn)) << where << " is invisible";
                    } else {
                        EXPECT_TRUE(drawn.pixels != box.pixels) << where << " draws as a box";
                    }
                }
            }
        }
    }
}

TEST_F(FontsTest, AFallbackDrawsBesideTheFontOnOneBaselineAndAMarkOfDirectionTakesNoRoom) {
    const auto draw = [](std::string_view text) { return Fonts::Rasterize(Font::Bold, std::string(text), kSize); };
    const Fonts::Raster yen = draw("￥");
    const Fonts::Raster five = draw("5");
    const Fonts::Raster price = draw("￥5");
    EXPECT_EQ(price.bitmap.size.width, yen.bitmap.size.width + five.bitmap.size.width);
    EXPECT_EQ(price.baseline, std::max(yen.baseline, five.baseline));
    // The digit stands on the same baseline as it does alone.
    const int top = price.baseline - five.baseline;
    for (int y = 0; y < five.bitmap.size.height; ++y) {
        for (int x = 0; x < five.bitmap.size.width; ++x) {
            ASSERT_EQ(price.bitmap.At(yen.bitmap.size.width + x, top + y).a, five.bitmap.At(x, y).a) << x << "," << y;
        }
    }

    EXPECT_EQ(draw("4\u200f.99").bitmap.pixels, draw("4.99").bitmap.pixels);
    EXPECT_EQ(Fonts::GetAdvance(Font::Medium, U'4', U'\u200f'), 0);
    EXPECT_FALSE(Fonts::CanDraw(U'\u200f')) << "nor can it be typed";
    EXPECT_TRUE(Fonts::CanDraw(U'ｱ'));
    EXPECT_FALSE(Fonts::CanDraw(U'\u0378'));
}

}  // namespace
}  // namespace pitchmoor
