/*
 * Routes input to widgets and keeps the layout current. Layout is lazy: drawing, hit tests and
 * pointer moves first call UpdateLayout, which does nothing while the scene's revision is the one
 * last laid out. Presses, releases and wheel turns go out with the widget found under them. Keys
 * go to the focused text field, or else to the keyboard state and the button shortcuts.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text_field.h"
#include "engine/core/scene.h"

namespace pitchmoor {

void Canvas::Resize(Vec2 size) {
    if (std::exchange(_size, size) != size) InvalidateLayout();
}

void Canvas::Render(Painter& painter) {
    UpdateLayout();
    for (Widget* layer : _layers) layer->Draw(painter, {0, 0, _size.x, _size.y});
}

void Canvas::Handle(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case PointerDown: return Press(event);
        case PointerMove: UpdateLayout(); return _pointers.Move(event.pointer, event.position);
        case PointerUp: return _pointers.Release(event.pointer, WidgetAt(event.position));
        case Wheel: return PointerRouter::Wheel(event.wheel, WidgetAt(event.position));
        case KeyDown: return PressKey(event);
        case KeyUp: _keyboard._held.erase(event.text); return;
        case InputEvent::Type::Text:
            if (TextField* field = GetFocus()) field->Type(event.text);
            return;
        case FocusLost:
            // Key releases may not arrive while the window has no focus, so no key is left held.
            _pointers.CancelAll();
            _keyboard._held.clear();
            return;
        case FocusGained:
        case Quit: return;
    }
}

void Canvas::UpdateLayout() {
    if (_laidOutRevision == Scene::Revision()) return;
    _layers = Layout::Run(*this, _size);
    // Read after the run, so a change made during layout does not cause another one.
    _laidOutRevision = Scene::Revision();
    ++_layoutCount;
}

Widget* Canvas::WidgetAt(Vec2 point) {
    UpdateLayout();
    if (!Rect{0, 0, _size.x, _size.y}.Contains(point)) return nullptr;
    // Later layers are drawn on top, so they are tested first.
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        if (Widget* hit = (*layer)->HitTest(point)) return hit;
    }
    return nullptr;
}

TextField* Canvas::GetFocus() const {
    // A hidden field does not count as focused, though _focus still refers to it.
    return _focus && _focus->IsShown() ? static_cast<TextField*>(_focus.Get()) : nullptr;
}

void Canvas::SetFocus(TextField* field) {
    _focus = field;
}

void Canvas::LateUpdate() {
    _keyboard._pressed.clear();
}

int Canvas::UpdateOrder() const {
    return std::numeric_limits<int>::max();
}

void Canvas::Press(const InputEvent& event) {
    Widget* hit = WidgetAt(event.position);
    // Focus is dropped before the press is passed on, so that focus set by the press survives.
    if (hit != _focus) _focus = {};
    _pointers.Press(event.pointer, event.position, hit);
}

void Canvas::PressKey(const InputEvent& event) {
    // A focused field takes the key, repeats included; the key then neither counts as pressed nor
    // fires a shortcut.
    if (TextField* field = GetFocus()) return field->PressKey(event.text);
    if (event.repeat) return;

    _keyboard._held.insert(event.text);
    _keyboard._pressed.insert(event.text);
    if (Button* button = FindShortcut(event.text)) button->Click();
}

Button* Canvas::FindShortcut(const std::string& key) {
    UpdateLayout();
    for (Button* button : GetNode().GetAllInChildren<Button>()) {
        const bool wanted = button->shortcut == key && button->IsInteractable();
        // The button must be what a press at its centre would hit, so a covered one does not
        // answer its shortcut.
        if (wanted && WidgetAt(button->GetCanvasRect().Center()) == button) return button;
    }
    return nullptr;
}

}  // namespace pitchmoor
