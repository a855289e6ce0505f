/*
 * Puts input events into the game's canvas and moves the game on in fixed steps. Events go in
 * through Send or Handle, and the game gets to act on them in the Step that follows. Waiting,
 * tapping and dragging all advance through Driver::Step, which also keeps the finger on the
 * virtual stick up to date. Controls are found by node name, and Reach decides whether a finger
 * could really touch them, scrolling if it must.
 */
#include "driver/driver.h"

#include <algorithm>
#include <chrono>

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/virtual_joystick.h"
#include "engine/core/scene.h"
#include "engine/graphics/display.h"
#include "engine/text/strings.h"
#include "shell/navigation.h"

namespace pitchmoor {
namespace {

using enum InputEvent::Type;

// Differs from pointer 0, which taps and drags use, so that the stick can stay held meanwhile.
constexpr int kStickFinger = 1;
constexpr double kDragSeconds = 0.3;

// At 120 steps a second, 0.3 seconds make 36 steps, while 0.004 seconds round to none.
int StepsIn(double seconds) {
    return RoundHalfEven(seconds * Time::kStepsPerSecond);
}

/// A text's own words, or all the words on a control.
std::string WordsOf(const Widget& widget) {
    // A field gives exactly what it contains, untrimmed, and leaves out the texts among its
    // children.
    if (const auto* field = dynamic_cast<const TextField*>(&widget)) return field->GetText();

    std::vector<std::string> pieces;
    for (const auto* text : widget.GetNode().GetAllInChildren<pitchmoor::Text>()) {
        std::string words = text->IsIcon() ? "" : Trim(text->GetDisplayedText());
        if (!words.empty()) pieces.push_back(std::move(words));
    }
    return Join(pieces, " ");
}

bool IsCut(const Widget& widget) {
    return std::ranges::any_of(widget.GetNode().GetAllInChildren<pitchmoor::Text>(),
                               [](pitchmoor::Text* text) { return !text->IsIcon() && text->IsTruncated(); });
}

}  // namespace

Driver::Driver(const EngineOptions& options, int width, int height)
    : _seed(options.seed), _game(options), _display(Display::Offscreen(width, height)) {
    _game.GetCanvas().Resize(_display->GetCanvasSize());
}

// Defined here because the header only declares Display, and unique_ptr needs the complete type to
// delete it.
Driver::~Driver() = default;

void Driver::Step() {
    // Comes before the game's step, so that the step already sees the stick where it should be. It
    // is not part of the measured time.
    HoldStick();
    if (!onStepTimed) return _game.Step();

    const auto start = std::chrono::steady_clock::now();
    _game.Step();
    onStepTimed(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Driver::Wait(double seconds) {
    for (int steps = StepsIn(seconds); steps > 0; --steps) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the first step and again after the last, so a time of 0 still
    // gives it one chance.
    for (int steps = StepsIn(mostSeconds); !condition(); --steps) {
        if (steps <= 0) return false;
        Step();
    }
    return true;
}

std::string Driver::GetScreen() const {
    return Navigation::Instance->GetCurrentScreenString();
}

std::vector<SeenWidget> Driver::See() {
    Canvas& canvas = _game.GetCanvas();
    // Brings positions up to date with changes made since the last layout, before rectangles are
    // read.
    canvas.UpdateLayout();
    std::vector<SeenWidget> seen;
    for (Widget* widget : canvas.GetNode().GetAllInChildren<Widget>()) {
        auto* control = dynamic_cast<Control*>(widget);
        if (!control && !dynamic_cast<pitchmoor::Text*>(widget)) continue;
        std::string words = WordsOf(*widget);
        // A text without words is left out, but a control without any is kept, since it may still
        // be tapped.
        if (!control && words.empty()) continue;
        // The rectangle is where the widget lies at present, perhaps scrolled out of view;
        // tappable also counts what scrolling could reach. Reach puts the scrolling back, so
        // looking does not move the view.
        seen.push_back({widget->GetNode().GetName(), std::move(words), widget->GetCanvasRect(),
                        control && control->IsInteractable() && Reach(*control, /*stay=*/false), IsCut(*widget)});
    }
    return seen;
}

bool Driver::Shows(std::string_view text) {
    return std::ranges::any_of(See(), [text](const SeenWidget& seen) { return seen.text.find(text) != text.npos; });
}

std::string Driver::TextOf(std::string_view name) {
    for (const Widget* widget : _game.GetCanvas().GetNode().GetAllInChildren<Widget>()) {
        if (widget->GetNode().GetName() == name) return WordsOf(*widget);
    }
    throw DriverError(fmt::format("Nothing named '{}' is shown on {}.", name, GetScreen()));
}

bool Driver::CanTap(std::string_view name) {
    Control* control = FindControl(name);
    return control && control->IsInteractable() && Reach(*control, /*stay=*/false);
}

void Driver::Shot(const std::string& file) {
    _display->SavePng(file, [this](Painter& painter) { _game.GetCanvas().Render(painter); });
}

void Driver::Tap(std::string_view name) {
    const auto fail = [&](std::string_view why) {
        return DriverError(fmt::format("'{}' is {} on {}.", name, why, GetScreen()));
    };
    Control* control = FindControl(name);
    if (!control) throw fail("not shown");
    if (!control->IsInteractable()) throw fail("disabled");
    // The scrolling has to stay, because the point is right only at that offset.
    const auto point = Reach(*control, /*stay=*/true);
    if (!point) throw fail("covered");

    Send(PointerDown, *point);
    Send(PointerUp, *point);
    Step();
}

void Driver::TapWhenReady(std::string_view name, double mostSeconds) {
    // The result can be ignored: if time ran out, Tap throws and says why.
    WaitUntil([&] { return CanTap(name); }, mostSeconds);
    Tap(name);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Send(PointerDown, from);
    const int steps = StepsIn(kDragSeconds);
    // Starts at 1 because the press was already at the start, and ends with a fraction of exactly
    // 1, on the target. Over 36 steps a drag of 300 moves about 8.3 at a time.
    for (int step = 1; step <= steps; ++step) {
        Send(PointerMove, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Step();
    }
    Send(PointerUp, to);
    Step();
}

void Driver::Type(const std::string& text) {
    if (!_game.GetCanvas().GetFocus()) throw DriverError("No text field has the focus.");
    _game.GetCanvas().Handle({.type = InputEvent::Type::Text, .text = text});
    Step();
}

void Driver::Key(const std::string& name) {
    HoldKey(name, true);
    // The step between press and release gives the game one frame in which the key is down.
    Step();
    HoldKey(name, false);
}

void Driver::HoldKey(const std::string& name, bool held) {
    std::string key = name;
    // Lets commands use lower case: "space" becomes "Space" and "w" becomes "W". The remaining
    // letters are untouched.
    if (!key.empty()) key.replace(0, 1, ToUpper(key.substr(0, 1)));
    _game.GetCanvas().Handle({.type = held ? KeyDown : KeyUp, .text = key});
}

void Driver::Send(InputEvent::Type type, Vec2 position, int pointer) {
    _game.GetCanvas().Handle({.type = type, .pointer = pointer, .position = position});
}

Control* Driver::FindControl(std::string_view name) const {
    for (Control* control : Scene::FindAll<Control>()) {
        if (control->GetNode().GetName() == name) return control;
    }
    return nullptr;
}

std::optional<Vec2> Driver::Reach(Control& control, bool stay) {
    Canvas& canvas = _game.GetCanvas();
    canvas.UpdateLayout();
    // Tries the centre, then a point near the left edge, then one near the top: for a control of
    // 200 by 100 these are (100, 50), (30, 50) and (100, 15). A point counts only if the control
    // itself is the widget hit there.
    const auto reached = [&]() -> std::optional<Vec2> {
        // A row may have a button of its own in the middle.
        for (const Vec2 fraction : {Vec2(0.5f, 0.5f), Vec2(0.15f, 0.5f), Vec2(0.5f, 0.15f)}) {
            const Vec2 point = control.ToCanvas(control.GetSize() * fraction);
            if (canvas.WidgetAt(point) == &control) return point;
        }
        return std::nullopt;
    };

    ScrollView* scroll = control.GetNode().GetInParent<ScrollView>();
    if (const auto point = reached(); point || !scroll) return point;
    const float offset = scroll->GetOffset();
    scroll->Reveal(control);
    const auto point = reached();
    // A failed attempt restores the offset even with `stay`. Without it, the returned point tells
    // that the control can be reached, not where it is now.
    if (!point || !stay) scroll->ScrollTo(offset);
    return point;
}

void Driver::HoldStick() {
    const auto* stick = _stick != Vec2(0) ? Scene::Find<VirtualJoystick>() : nullptr;
    // Lifts the finger when the input is back at zero, the joystick has gone, or it no longer
    // counts as pressed. In the last case the code below may press it afresh in the same step.
    if (_stickIsHeld && (!stick || !stick->IsPressed())) {
        Send(PointerUp, {-1, -1}, kStickFinger);
        _stickIsHeld = false;
    }
    if (!stick) return;

    _game.GetCanvas().UpdateLayout();
    const Vec2 point = stick->GetTouchPoint(ClampLength(_stick, 1));
    // A new press must land on the stick and not on something covering it; a finger already down
    // keeps moving regardless.
    if (!_stickIsHeld && _game.GetCanvas().WidgetAt(point) != stick) return;
    // Marks the stick as held and yields the earlier state, so the first event is a press and
    // later ones are moves.
    Send(std::exchange(_stickIsHeld, true) ? PointerMove : PointerDown, point, kStickFinger);
}

}  // namespace pitchmoor
