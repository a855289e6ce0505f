#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/keyboard.h"
#include "engine/canvas/pointer_router.h"
#include "engine/core/singleton.h"
#include "engine/graphics/input_event.h"

namespace pitchmoor {

class Button;
class TextField;

/// The root of all widgets. It lays them out when something has changed, draws them, and hands them the input.
class Canvas : public Widget, public Singleton<Canvas> {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kMinHeight = 1920;

    using Widget::Widget;

    Vec2 GetCanvasSize() const { return _size; }
    void Resize(Vec2 size);

    void Render(Painter& painter);
    void Handle(const InputEvent& event);

    /// Layout waits until something needs it; call this before reading a widget's size or place.
    void UpdateLayout();
    void InvalidateLayout() { _laidOutRevision = -1; }
    int GetLayoutCount() const { return _layoutCount; }

    /// The widget that a press at this point would go to.
    Widget* WidgetAt(Vec2 point);

    /// The text field that is being typed in, or null.
    TextField* GetFocus() const;
    void SetFocus(TextField* field);

private:
    void LateUpdate() override;
    int UpdateOrder() const override;
    void Press(const InputEvent& event);
    void PressKey(const InputEvent& event);
    Button* FindShortcut(const std::string& key);

    Vec2 _size{kWidth, kMinHeight};
    std::vector<Widget*> _layers;
    std::int64_t _laidOutRevision = -1;
    int _layoutCount = 0;
    PointerRouter _pointers;
    Keyboard _keyboard;
    Weak<Widget> _focus;
};

}  // namespace pitchmoor
