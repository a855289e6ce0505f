/*
 * Draws shapes, text and pictures into an offscreen display of 108 by 192 pixels and checks the
 * pixels that come out. PaintedArea turns a captured frame into an area, so shapes can be compared
 * with plain geometry instead of stored images. Other tests draw frame after frame and watch the
 * counters of rasterised images and cached bytes. The viewport and SVG tests need no display and
 * call their types directly.
 */
#include "engine/graphics/display.h"

#include <gmock/gmock.h>

#include "engine/graphics/pictures.h"
#include "engine/graphics/text_layout.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Ten canvas units to the pixel.
class DisplayTest : public EngineTest {
protected:
    /// The red in the frame, as an area in square canvas units.
    float PaintedArea(const Display::PaintFunction& paint) {
        float area = 0;
        // A pixel covers 10 by 10 canvas units, so full red counts 100 and red 51 counts 20. Only
        // white paint on an empty frame gives a true area.
        for (const Pixel pixel : display->Capture(paint).pixels) area += pixel.r * 100.0f / 255;
        return area;
    }

    std::unique_ptr<Display> display = Display::Offscreen(108, 192);
};

TEST(Viewport, GrowsWithTheScreenAndThenLetterboxes) {
    EXPECT_EQ(CanvasSizeFor(540, 1000), Vec2(1080, 2000));
    EXPECT_EQ(CanvasSizeFor(0, 0), Vec2(1080, 1920));
    // The canvas stops growing at 1080 by 2340, here 1170 pixels high; the 200 left over are split
    // into 100 above and 100 below.
    EXPECT_EQ(Viewport({540, 1370}).pixels, (Rect{0, 100, 540, 1170}));
    const Viewport wide({1000, 960});
    EXPECT_EQ(wide.pixels, (Rect{230, 0, 540, 960}));
    // The bar on the left comes off before scaling: (500 - 230) * 2 = 540.
    EXPECT_EQ(wide.ToCanvas({500, 480}), Vec2(540, 960));
}

TEST_F(DisplayTest, ShapesCoverTheirTrueArea) {
    const Color white = Color::White();
    const Rect square{100, 100, 600, 600};
    // The edges at 103 and 707 fall inside pixels, so the area comes out right only if partly
    // covered pixels are shaded in proportion.
    const Vertex triangle[] = {{{103, 100}}, {{103, 707}}, {{903, 400}}};
    const Vec2 line[] = {{100, 100}, {400, 500}};
    // A radius of 9999 is cut to half the side, which makes the square a circle of radius 300. The
    // stroke lies wholly inside the outline, hence the ring from 250 to 300, and a path ends flat,
    // without caps.
    const std::pair<float, Display::PaintFunction> cases[] = {
        {kPi * 300 * 300, [&](Painter& p) { p.FillRect(square, white, 9999); }},
        {kPi * (300 * 300 - 250 * 250), [&](Painter& p) { p.StrokeRect(square, white, 50, 9999); }},
        {600 * 600 / 2,
         [&](Painter& p) {
             p.FillRect(square, {white, Color::Clear()});
         }},
        {607 * 800 / 2, [&](Painter& p) { p.FillPolygon(triangle); }},
        {500 * 25, [&](Painter& p) { p.StrokePath(line, white, 25); }},
        {200 * 600,
         [&](Painter& p) {
             p.Clip({0, 0, 300, 2000}), p.FillRect(square, white);
         }},
    };
    for (const auto& [area, paint] : cases) EXPECT_NEAR(PaintedArea(paint), area, area * 0.01f);
}

TEST_F(DisplayTest, ATurnedTranslucentCardHasNoSeamsAndSoftEdges) {
    const Bitmap& frame = display->Capture([](Painter& painter) {
        painter.Translate({540, 960});
        painter.Rotate(30);
        painter.MultiplyOpacity(0.5f);
        painter.FillRect({-500, -200, 1000, 400}, Color::White(), 60);
    });
    // These 24 by 24 pixels around the centre lie well inside the card. Parts that overlapped at
    // half opacity would show above 128, and gaps below it.
    for (int y = 84; y < 108; ++y) {
        for (int x = 42; x < 66; ++x) ASSERT_EQ(frame.At(x, y).r, 128) << x << "," << y;
    }
    // The point lies 40 pixels from the centre at about 30 degrees, inside the turned card. Turned
    // the other way, the card would miss it.
    EXPECT_EQ(frame.At(54 + 35, 96 - 20).r, 128) << "it turns counter-clockwise";
    EXPECT_GT(std::ranges::count_if(frame.pixels, [](Pixel pixel) { return pixel.r > 10 && pixel.r < 118; }), 100);
}

TEST_F(DisplayTest, RasterisesNothingWhenStillAndLittleWhenAnimated) {
    const TextLayout text("Goal!", {.size = 300}, 1000);
    const auto drawAt = [&](float scale) {
        display->Draw([&](Painter& painter) {
            painter.Scale(Vec2(scale));
            painter.DrawText(text, {0, 0}, Color::White());
            painter.DrawPicture("Flags/nl", {0, 500, 800, 600});
        });
        return display->GetRasterizedCount();
    };
    EXPECT_EQ(drawAt(1), 2);
    EXPECT_EQ(drawAt(1), 2);
    // About 45 frames of growth would cost some 90 images if both were redrawn at each scale; the
    // limit of 12 demands that older ones are stretched meanwhile.
    for (float scale = 1; scale < 1.9f; scale += 0.02f) drawAt(scale);
    const int afterGrowing = drawAt(2);
    EXPECT_LE(afterGrowing, 12);
    // Drawing twice at the same scale is what counts as rest, so the text and the picture are each
    // rasterised once more.
    EXPECT_EQ(drawAt(2), afterGrowing + 2) << "what comes to rest is made sharp";
    EXPECT_EQ(drawAt(2), afterGrowing + 2);
}

TEST_F(DisplayTest, ForgetsOldTexts) {
    for (int number = 0; number < 120; ++number) {
        const TextLayout text(std::to_string(number), {.size = 4000}, 1e5f);
        display->Draw([&](Painter& painter) { painter.DrawText(text, {0, -2000}, Color::White()); });
        // The limit is 32 MiB. It is checked after each frame, as the cache must make room while
        // texts keep coming, not at the end.
        ASSERT_LE(display->GetCachedBytes(), 32u << 20);
    }
    EXPECT_EQ(display->GetRasterizedCount(), 120);
}

TEST_F(DisplayTest, SavesAPngOrSaysWhyNot) {
    display->SavePng(Files::PathOf("shot.png"), [](Painter&) {});
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_EQ(Files::Read("shot.png")->substr(1, 3), "PNG");
    EXPECT_THROW(display->SavePng(Files::PathOf("nowhere/shot.png"), [](Painter&) {}), DataError);
}

TEST_F(DisplayTest, AMissingPictureIsLoggedOnceAndDrawsNothing) {
    EXPECT_FALSE(Pictures::Exists("nothing"));
    EXPECT_EQ(PaintedArea([](Painter& painter) { painter.DrawPicture("nothing", {0, 0, 500, 500}); }), 0);
    EXPECT_EQ(Pictures::GetSize("nothing"), Vec2(0));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pictures/nothing.svg")));
}

TEST(SvgDocument, ExpandsUseAndStretches) {
    const SvgDocument document(R"(<?xml version="1.0"?><!-- <svg> --><svg viewBox="0 0 2 2">
        <defs><rect id="dot" width="1" height="1"/></defs><clipPath><rect width="2" height="2"/></clipPath>
        <use href="#dot" x="1" fill="#f00"/></svg>)");
    const Bitmap bitmap = document.Rasterize({8, 4});
    ASSERT_EQ(bitmap.size, (PixelSize{8, 4}));
    // The 2 by 2 view box is stretched by 4 across and 2 down, so the moved dot fills columns 4 to
    // 7 of the top two rows. Column 1 stays clear only if the shapes in defs and clipPath are not
    // painted themselves.
    EXPECT_EQ(bitmap.At(7, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(bitmap.At(1, 0).a, 0);
}

TEST(SvgDocument, RefusesDamagedText) {
    // The last text has a group that uses itself, which would expand without end if it were not
    // refused.
    for (const char* text :
         {"", "<html/>", "<svg/>", "<svg viewBox='0 0 1 1'><g></svg>", "<svg viewBox='0 0 1 1'><path d='M0",
          "<svg viewBox='0 0 1 1'><g id='a'><use href='#a'/></g></svg>"}) {
        EXPECT_THROW(SvgDocument{text}, DataError) << text;
    }
}

}  // namespace
}  // namespace pitchmoor
