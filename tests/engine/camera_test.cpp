/*
 * Renders two overlapping sprites through a camera shown on a canvas and reads single pixels back.
 */
#include "engine/canvas/element.h"
#include "engine/graphics/display.h"
#include "engine/stage/sprite.h"
#include "support/canvas_test.h"

namespace pitchmoor {
namespace {

using CameraTest = CanvasTest;

TEST_F(CameraTest, SpritesAreDrawnFromTheCamerasPlaceWithYUpAndHigherOrdersInFront) {
    Canvas& canvas = Spawn<Canvas>();
    Node& world = Scene::Root().AddChild();
    Camera& camera = Spawn<Camera>(Vec2(18, 32), 60.0f);
    camera.GetNode().localPosition = {1, 0};
    // The view is 18 by 32 units around (1, 0), so its lower left corner is 1 - 9 = -8 and 0 - 16
    // = -16.
    EXPECT_EQ(camera.ScreenToWorld({0, 0}), Vec2(-8, -16));
    Mount(canvas.GetNode(), Element::Of<CameraView>(world));

    for (const auto& [order, color] : {std::pair(2, 0xff0000), std::pair(1, 0x0000ff)}) {
        Node& node = world.AddChild();
        node.localPosition = {6, 10};
        node.Add<Sprite>(order, [color = Color::Rgb(color)](Painter& painter) {
            painter.FillRect({-30, -30, 60, 60}, color);
        });
    }

    // Ten canvas units to the pixel: 5 to the right of the middle and 10 above it is pixel (84, 36).
    const auto frame = Display::Offscreen(108, 192)->Capture([&](Painter& painter) { canvas.Render(painter); });
    // Red was added first, so only its higher order puts it in front.
    EXPECT_EQ(frame.pixels[36 * 108 + 84].r, 255);
    // Row 156 is 96 + 60, where the square would land if y pointed down.
    EXPECT_EQ(frame.pixels[156 * 108 + 84].r, 0);
}

}  // namespace
}  // namespace pitchmoor
