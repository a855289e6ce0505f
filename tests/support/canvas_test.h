/*
 * Turns touches and key presses into input events and hands them straight to the canvas, without a
 * frame passing in between.
 */
#pragma once

#include "engine/canvas/canvas.h"
#include "support/engine_test.h"

namespace pitchmoor {

/// Fingers for tests whose scene has a canvas.
class CanvasTest : public EngineTest {
protected:
    // The layout is brought up to date first, so the centre is right even for a widget that was
    // added or moved since the last frame.
    static Vec2 CenterOf(const Widget& widget) {
        Canvas::Instance->UpdateLayout();
        return widget.GetCanvasRect().Center();
    }
    static void Touch(InputEvent::Type type, Vec2 position, int finger = 0) {
        Canvas::Instance->Handle({.type = type, .pointer = finger, .position = position});
    }
    static void Tap(const Widget& widget, int finger = 0) {
        // Found once, so the finger lifts where it went down even if the press moves the widget.
        const Vec2 point = CenterOf(widget);
        Touch(InputEvent::Type::PointerDown, point, finger);
        Touch(InputEvent::Type::PointerUp, point, finger);
    }
    static void Key(const std::string& name) {
        Canvas::Instance->Handle({.type = InputEvent::Type::KeyDown, .text = name});
        Canvas::Instance->Handle({.type = InputEvent::Type::KeyUp, .text = name});
    }
};

}  // namespace pitchmoor
