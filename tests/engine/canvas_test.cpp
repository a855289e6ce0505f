/*
 * Drives canvas widgets through layout, touch and key events and engine steps, then checks the
 * rectangles, clicks, scroll offsets, stick angles and texts that result. Each test builds its
 * widgets as an element tree, keeps raw pointers to them through Ref, and mounts the tree on the
 * fixture's canvas before using those pointers. Input goes in through the canvas, and the effects
 * that need time, such as coasting or leaning the stick, appear only once the test steps the
 * engine on. The expected numbers rest on a canvas of 1080 by 1920 units with y pointing down.
 */
#include "support/canvas_test.h"

#include <algorithm>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/element.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/virtual_joystick.h"
#include "engine/graphics/display.h"

namespace pitchmoor {
namespace {

using enum InputEvent::Type;

// GoogleTest builds a new fixture for each test, so every test starts with its own canvas and with
// clicks at 0.
class WidgetTest : public CanvasTest {
protected:
    void Show(Element content) { std::move(content).Into(canvas.GetNode()); }
    // Lays out first, so that a change made just before, such as hiding a widget or resizing the
    // canvas, is already in the rectangle returned.
    Rect RectOf(const Widget* widget) {
        canvas.UpdateLayout();
        return widget->GetCanvasRect();
    }
    Element CountingButton() {
        return Element::Of<Button>().Height(200).OnClick([this] { ++clicks; });
    }

    Canvas& canvas = Spawn<Canvas>();
    int clicks = 0;
};

TEST_F(WidgetTest, RowsColumnsAndGridsShareTheirRoom) {
    Widget *fixed, *growing, *lastCell, *bottom;
    Show(Column(Row(Stack().Size(100, 60).Ref(fixed), Stack().Height(20).Grow().Ref(growing)).Gap(10),
                Grid(2, Stack().Height(50), Stack().Height(70), Stack().Height(30).Ref(lastCell)).Gap(20), Spacer(),
                Stack().Size(200, 100).SelfX(Align::Center).Ref(bottom))
             .Padding(40));

    // The row spans 40 to 1040 inside the padding. After 100 for the fixed box and a gap of 10,
    // 1040 - 150 = 890 is left. The row is 60 high, so a box of 20 centred in it starts at 40 + 20
    // = 60.
    EXPECT_EQ(RectOf(growing), (Rect{150, 60, 890, 20}));
    // The grid starts at 100, below the row. Its first line is as high as its tallest cell, so the
    // second starts at 100 + 70 + 20 = 190. Each column gets (1000 - 20) / 2 = 490.
    EXPECT_EQ(RectOf(lastCell), (Rect{40, 190, 490, 30}));
    // The spacer takes up the spare height, pushing this box down to 1920 - 40 - 100 = 1780.
    EXPECT_EQ(RectOf(bottom), (Rect{440, 1780, 200, 100}));

    fixed->SetShown(false);
    canvas.Resize({1080, 2340});
    // A hidden child gives up both its width and its gap, and the row shrinks to the 20 of the
    // child that remains.
    EXPECT_EQ(RectOf(growing), (Rect{40, 40, 1000, 20}));
    EXPECT_EQ(RectOf(bottom).y, 2200);
}

TEST_F(WidgetTest, InARowThatIsTooNarrowTheLongestTextGivesWay) {
    // The type is qualified because the enumerators brought in above include a Text, which would
    // hide it here.
    pitchmoor::Text *brief, *lengthy;
    constexpr TextStyle kStyle = TextStyle().OneLine();
    Show(Row(Element::Of<pitchmoor::Text>(kStyle).Ref(brief), Element::Of<pitchmoor::Text>(kStyle).Ref(lengthy))
             .Width(400));
    brief->SetText("12");
    lengthy->SetText("Sporting Clube Recreativo de Vila Nova de Milfontes");

    // The small excess allows for rounding in the measured widths.
    EXPECT_LE(RectOf(lengthy).Max().x, 400.01f);
    EXPECT_TRUE(lengthy->IsTruncated());
    EXPECT_FALSE(brief->IsTruncated());
}

TEST_F(WidgetTest, AStillScreenLaysOutAndRasterisesNothing) {
    pitchmoor::Text* text;
    Show(Element::Of<pitchmoor::Text>(TextStyle()).Ref(text));
    const auto display = Display::Offscreen(108, 192);
    // Both counts are running totals, so an equal pair means that the step and the draw added no
    // work.
    const auto workAfterShowing = [&](const char* words) {
        text->SetText(words);
        Step();
        display->Draw([&](Painter& painter) { canvas.Render(painter); });
        return std::pair(canvas.GetLayoutCount(), display->GetRasterizedCount());
    };

    const auto first = workAfterShowing("Kick-off");
    EXPECT_EQ(workAfterShowing("Kick-off"), first);
    // Pairs compare by their first member first, so a higher layout count is enough to pass.
    EXPECT_GT(workAfterShowing("Half time"), first);
}

TEST_F(WidgetTest, AButtonMayDestroyItselfAndReplaceItsListeners) {
    Button* button;
    Show(CountingButton().Ref(button));
    // This listener runs second, after the one that counts. The click in progress must still reach
    // the third, although the list has been cleared and the node destroyed by then: 1 + 10 = 11.
    button->AddListener([button] {
        button->RemoveAllListeners();
        button->GetNode().Destroy();
    });
    button->AddListener([this] { clicks += 10; });

    // Taken before the tap, since the button must not be touched once it has destroyed itself.
    const Vec2 place = CenterOf(*button);
    Tap(*button);
    Step();
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(canvas.WidgetAt(place), nullptr);
}

TEST_F(WidgetTest, ACoveredOrDisabledButtonTakesNeitherTapNorKey) {
    Button* button;
    Node* modal;
    // The modal comes first in the stack, and its layer is what puts it over the button.
    Show(Stack(Stack().OnLayer(1).BlocksInput().Ref(modal), CountingButton().Shortcut("Escape").Ref(button)));
    // Returns the clicks from one tap and one key press, and sets the count back to 0 for the next
    // call. An open button gives 2.
    const auto clicksFromTapAndKey = [&] {
        Tap(*button);
        Key("Escape");
        return std::exchange(clicks, 0);
    };

    EXPECT_EQ(clicksFromTapAndKey(), 0);
    modal->SetActive(false);
    EXPECT_EQ(clicksFromTapAndKey(), 2);
    button->SetInteractable(false);
    EXPECT_EQ(clicksFromTapAndKey(), 0);
}

TEST_F(WidgetTest, ADragOverAButtonScrollsAndCoastsInsteadOfClicking) {
    ScrollView* scroll;
    Show(Element::Of<ScrollView>().Flowing(Flow::Column).Holding(CountingButton(), Stack().Height(5000)).Ref(scroll));

    // The touch starts on the button, which fills the top 200 units, so a press that did not turn
    // into a drag would click it.
    Touch(PointerDown, {500, 190});
    for (float y = 180; y >= 10; y -= 10) {
        Touch(PointerMove, {500, y});
        Step();
    }
    Touch(PointerUp, {500, 10});
    const float released = scroll->GetOffset();
    RunFor(3);
    EXPECT_EQ(clicks, 0);
    // The finger travels 180 units in all; the tolerance leaves room for the part that goes into
    // recognising the drag.
    EXPECT_NEAR(released, 170, 30);
    EXPECT_GT(scroll->GetOffset(), released + 200);

    canvas.Handle({.type = Wheel, .position = {500, 500}, .wheel = -100});
    // A large turn of the wheel stops at the end of the content: 200 + 5000 high, less the 1920 in
    // view.
    EXPECT_EQ(scroll->GetOffset(), 5200 - 1920);
}

TEST_F(WidgetTest, TheStickAndAButtonWorkAtOnce) {
    VirtualJoystick* stick;
    Button* button;
    Show(Row(Element::Of<VirtualJoystick>().Size(300).Ref(stick), CountingButton().Grow().Ref(button)));

    const Vec2 center = CenterOf(*stick);
    Touch(PointerDown, center, 1);
    // Far beyond the stick's edge, the input is still held to length 1. Up on the canvas is
    // negative y, but positive y in the input.
    Touch(PointerMove, center + Vec2(0, -900), 1);
    Tap(*button, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stick->GetInput(), Vec2(0, 1));

    Touch(PointerUp, center, 1);
    EXPECT_FALSE(stick->IsPressed());
    canvas.Handle({.type = KeyDown, .text = "Left"});
    EXPECT_EQ(stick->GetInput(), Vec2(-1, 0));
}

TEST_F(WidgetTest, ArrowKeysPointTheStickAtOnceAndATapLeansItOneStepForGood) {
    VirtualJoystick* stick;
    Show(Element::Of<VirtualJoystick>().Size(300).Ref(stick));
    // The rotation counts positive to the left, so it is negated to read as degrees right of up.
    const auto degreesRight = [&] { return -RotationFromUp(stick->GetInput()); };
    // Runs on a little after letting go, so that the lean of a short tap is complete when the
    // caller looks.
    const auto hold = [&](const char* key, float seconds) {
        canvas.Handle({.type = KeyDown, .text = key});
        RunFor(seconds);
        canvas.Handle({.type = KeyUp, .text = key});
        RunFor(0.05f);
    };

    canvas.Handle({.type = KeyDown, .text = "Up"});
    RunFor(0.2f);
    EXPECT_NEAR(degreesRight(), 0, 1e-3);
    hold("Right", 0.03f);
    EXPECT_NEAR(degreesRight(), 14, 1e-3);
    hold("Right", 0.12f);
    EXPECT_NEAR(degreesRight(), 28, 1e-3) << "a longer tap leans alike";
    RunFor(1);
    EXPECT_NEAR(degreesRight(), 28, 1e-3) << "the lean stays";

    // Held longer, a key turns it all the way, and it turns back when let go.
    canvas.Handle({.type = KeyDown, .text = "Left"});
    RunFor(0.5f);
    // Up and Left together point to the diagonal, 45 degrees to the left.
    EXPECT_NEAR(degreesRight(), -45, 1e-3);
    canvas.Handle({.type = KeyUp, .text = "Left"});
    RunFor(0.5f);
    // Back to straight up and not to 28: the hold has also ended the lean left by the two taps.
    EXPECT_NEAR(degreesRight(), 0, 1e-3);

    canvas.Handle({.type = KeyUp, .text = "Up"});
    RunFor(0.1f);
    EXPECT_FALSE(stick->IsPressed());
}

TEST_F(WidgetTest, RollsFromKeyToKeyFollowTheKeysHeldAndALongerTapNeverLeansLess) {
    VirtualJoystick* stick;
    Show(Element::Of<VirtualJoystick>().Size(300).Ref(stick));
    struct Press {
        const char* key;
        float down;
        float up;
    };
    const auto tapOfRight = [](float seconds) {
        return std::vector<Press>{{"Up", 0, 9}, {"Right", 0.5f, 0.5f + seconds}};
    };
    // Pressed and let go at these times; the stick's degrees right of up at 3 s.
    const std::pair<std::vector<Press>, float> cases[] = {
        {{{"Up", 0, 0.1f}, {"Right", 0.08f, 9}}, 90},
        {{{"Left", 0, 0.09f}, {"Up", 0.06f, 9}}, 0},
        {{{"Up", 0, 9}, {"Right", 0, 0.1f}}, 0},
        {tapOfRight(0), 14},
        {tapOfRight(0.005f), 14},
        {tapOfRight(0.01f), 14},
        {tapOfRight(0.02f), 14},
        {tapOfRight(0.05f), 14},
        {tapOfRight(0.08f), 14},
        {tapOfRight(0.11f), 14},
        {tapOfRight(0.125f), 14},
        {tapOfRight(0.15f), 14},
        {tapOfRight(0.2f), 14},
        {tapOfRight(0.4f), 0},
    };
    for (const auto& [presses, degreesRight] : cases) {
        std::vector<std::pair<float, InputEvent>> events;
        for (const Press& press : presses) {
            events.emplace_back(press.down, InputEvent{.type = KeyDown, .text = press.key});
            events.emplace_back(press.up, InputEvent{.type = KeyUp, .text = press.key});
        }
        // The sort must be stable: in a tap of 0 s both events share a time, and the press has to
        // stay ahead of its release.
        std::ranges::stable_sort(events, {}, [](const auto& event) { return event.first; });
        float now = 0;
        for (const auto& [at, event] : events) {
            if (at > 3) break;
            RunFor(at - now);
            now = at;
            canvas.Handle(event);
        }
        RunFor(3 - now);
        EXPECT_NEAR(-RotationFromUp(stick->GetInput()), degreesRight, 1)
            << presses[0].key << " then " << presses[1].key << " from " << presses[1].down;
        // Lets go of the keys still held, since all cases share one stick and a key left down
        // would spoil the next one.
        for (const auto& [at, event] : events) {
            if (at > 3) canvas.Handle(event);
        }
        RunFor(0.1f);
        ASSERT_FALSE(stick->IsPressed());
    }
}

TEST_F(WidgetTest, WhileTimeStandsStillATapLeansNothingAndOneHeldOnLeansOnceTimeRuns) {
    VirtualJoystick* stick;
    Show(Element::Of<VirtualJoystick>().Size(300).Ref(stick));
    const auto degreesRight = [&] { return -RotationFromUp(stick->GetInput()); };
    canvas.Handle({.type = KeyDown, .text = "Up"});
    RunFor(0.2f);

    Time::SetScale(0);
    // With time running, two such taps would already lean the stick 28 degrees.
    for (int tap = 0; tap < 3; ++tap) {
        canvas.Handle({.type = KeyDown, .text = "Right"});
        RunFor(0.05f);
        canvas.Handle({.type = KeyUp, .text = "Right"});
        RunFor(0.05f);
    }
    canvas.Handle({.type = KeyDown, .text = "Right"});
    RunFor(0.05f);
    Time::SetScale(1);
    // The time held while the scale was 0 does not count; the lean starts only from here.
    EXPECT_NEAR(degreesRight(), 0, 1e-3);
    RunFor(0.05f);
    canvas.Handle({.type = KeyUp, .text = "Right"});
    RunFor(0.5f);
    EXPECT_NEAR(degreesRight(), 14, 1e-3);
}

TEST_F(WidgetTest, AnAimThatStaysLeansFromWhereItIsAtTheFirstPress) {
    VirtualJoystick* stick;
    Show(Element::Of<VirtualJoystick>().Size(300).Ref(stick));
    const auto degreesRight = [&] { return -RotationFromUp(stick->GetInput()); };
    stick->LeanKeysFrom(Vec2(0, 1));

    canvas.Handle({.type = KeyDown, .text = "Right"});
    EXPECT_NEAR(degreesRight(), 0, 1e-3) << "not square to the side at once";
    RunFor(0.05f);
    // 20 degrees in 0.05 s, on the way from the given aim towards the key's 90.
    EXPECT_NEAR(degreesRight(), 20, 1e-3);
    canvas.Handle({.type = KeyUp, .text = "Right"});
    RunFor(0.05f);
    EXPECT_FALSE(stick->IsPressed());

    // Two keys at once lean too, rather than jumping to the diagonal.
    stick->LeanKeysFrom(Vec2(0, 1));
    canvas.Handle({.type = KeyDown, .text = "Up"});
    canvas.Handle({.type = KeyDown, .text = "Left"});
    RunFor(0.05f);
    EXPECT_NEAR(-degreesRight(), 20, 1e-3);

    // Without it a fresh press points the stick at once.
    stick->LeanKeysFrom(std::nullopt);
    canvas.Handle({.type = KeyUp, .text = "Up"});
    canvas.Handle({.type = KeyUp, .text = "Left"});
    RunFor(0.05f);
    canvas.Handle({.type = KeyDown, .text = "Right"});
    RunFor(0.02f);
    // At the pace of the leans above, 0.02 s would bring about 8 degrees, so 90 shows a jump.
    EXPECT_NEAR(degreesRight(), 90, 1e-3);
}

TEST_F(WidgetTest, ATextFieldEditsByCodePointWithinItsLimitAndKeepsItsKeys) {
    TextField* field;
    Show(Element::Of<TextField>(TextStyle(), "Name", 5).Ref(field));
    Tap(*field);
    canvas.Handle({.type = InputEvent::Type::Text, .text = "Jo\tão Félix"});
    // The tab is dropped and the rest is cut at five code points, the last being the space;
    // counted in bytes, the ã would take two.
    EXPECT_EQ(field->GetText(), "João ");

    // Removes the space, steps back over the o and removes the ã, which leaves the caret after
    // "Jo" for the ñ.
    for (const char* key : {"Backspace", "Left", "Backspace"}) Key(key);
    canvas.Handle({.type = InputEvent::Type::Text, .text = "ñ"});
    EXPECT_EQ(field->GetText(), "Joño");
    // A key the focused field takes must not reach the rest of the game as well.
    EXPECT_FALSE(Keyboard::WasPressed("Left"));
}

TEST_F(WidgetTest, ATextFieldTakesOnlyWhatTheFontsDrawAndSaysWhenItIsFull) {
    TextField* field;
    Show(Element::Of<TextField>(TextStyle(), "Name", 8).Ref(field));
    field->SetFullHint("Full", TextStyle());
    // Looks the hint up by its words among the field's texts; if there is none, it counts as not
    // shown.
    const auto hintShown = [&] {
        for (const pitchmoor::Text* text : field->GetNode().GetAllInChildren<pitchmoor::Text>()) {
            if (text->GetText() == "Full") return text->IsShown();
        }
        return false;
    };
    // Typed, and what the field then holds. Chinese is drawn by a fallback font; none has Cherokee, nor the invisible
    // mark of direction a shape.
    const std::pair<const char*, const char*> cases[] = {
        {"Zoë", "Zoë"},      {"😀", "Zoë"},     {"\U0001F1F3\U0001F1F1", "Zoë"}, {"Ꭰ", "Zoë"}, {"中", "Zoë中"},
        {"\u200f", "Zoë中"}, {"Łø", "Zoë中Łø"}};
    Tap(*field);
    for (const auto& [typed, held] : cases) {
        canvas.Handle({.type = InputEvent::Type::Text, .text = typed});
        EXPECT_EQ(field->GetText(), held) << typed;
        // Characters refused for want of a glyph must not bring up the hint, as the field still
        // has room.
        EXPECT_FALSE(hintShown()) << typed;
    }
    canvas.Handle({.type = InputEvent::Type::Text, .text = "ßçñé"});
    // Six code points are held already, so only the first two of these four fit within the limit
    // of 8.
    EXPECT_EQ(field->GetText(), "Zoë中Łøßç");
    EXPECT_TRUE(field->IsFull());
    EXPECT_TRUE(hintShown());
    Key("Backspace");
    EXPECT_FALSE(hintShown());
}

}  // namespace
}  // namespace pitchmoor
