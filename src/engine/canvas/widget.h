#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/box.h"
#include "engine/core/node.h"
#include "engine/graphics/painter.h"

namespace pitchmoor {

/// A finger on the canvas. Positions are in canvas units with y down.
struct Pointer {
    Vec2 position{0, 0};
    /// Since the last event.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
};

/// A rectangle of the canvas, and the base of all that is shown on it. Every node of a screen has exactly one.
/// The node's local position, rotation and scale move it about its centre without disturbing the layout.
class Widget : public Component {
public:
    using Component::Component;

    // Looks. These can change every frame at no cost.
    Paint background;
    float radius = 0;
    Color borderColor = Color::Clear();
    float borderWidth = 0;
    /// Applies to the children too.
    float opacity = 1;
    bool clipsChildren = false;

    /// Takes the presses that land on it, so that nothing behind it gets them.
    bool blocksInput = false;

    /// Shows or hides the node. A hidden widget takes up no room.
    void SetShown(bool shown) { GetNode().SetActive(shown); }
    bool IsShown() const { return GetNode().IsActiveInHierarchy(); }

    // Layout
    const Box& GetBox() const { return _box; }
    Box& ChangeBox();
    /// Lifts the widget out of its parent: it covers the whole canvas, in front of all lower layers.
    void SetLayer(int layer);

    // Where the last layout put it; `Canvas::UpdateLayout` brings that up to date.
    Vec2 GetSize() const { return _rect.Size(); }
    /// Its upright bounds in canvas units.
    Rect GetCanvasRect() const;
    /// From the canvas to its own rectangle, whose top left corner is (0, 0).
    Vec2 FromCanvas(Vec2 point) const;
    Vec2 ToCanvas(Vec2 point) const;

protected:
    static void InvalidateLayout();

    /// The size of what it draws itself.
    virtual Vec2 MeasureContent(float /*maxWidth*/) { return {0, 0}; }
    /// Draws over the background and under the children.
    virtual void DrawContent(Painter& /*painter*/) {}
    virtual void DrawOverChildren(Painter& /*painter*/) {}
    virtual float GetDrawnOpacity() const { return opacity; }
    virtual float GetDrawnScale() const { return 1; }

    /// A scrolling widget gives its children the height that they want, and hears what that came to.
    virtual bool Scrolls() const { return false; }
    virtual void OnContentArranged(float /*contentHeight*/) {}
    virtual float GetScrollOffset() const { return 0; }

    // Input. A press goes to the front widget that blocks input. Once the finger moves, the nearest one from there
    // upwards that accepts the drag takes it over.
    virtual void OnPress(const Pointer& /*pointer*/) {}
    virtual void OnRelease(bool /*tapped*/) {}
    /// Who accepts a drag of no length has the finger from the press on.
    virtual bool AcceptsDrag(Vec2 /*travelled*/) const { return false; }
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnDragEnd() {}
    /// False passes the wheel on to the parent.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    friend class Canvas;
    friend class Layout;
    friend class PointerRouter;

    struct Measurement {
        float maxWidth;
        Vec2 size;
    };

    /// `visible` is the canvas as the parent sees it.
    void Draw(Painter& painter, Rect visible);
    /// The front widget that blocks input at a point of the parent's.
    Widget* HitTest(Vec2 pointInParent);
    Vec2 FromParent(Vec2 point) const;
    Vec2 ScrollShift() const { return {0, GetScrollOffset()}; }
    Vec2 DrawnCenter() const;

    Box _box;
    std::optional<int> _layer;

    // Kept by the layout, for shown widgets only.
    Rect _rect;
    Widget* _parent = nullptr;
    std::vector<Widget*> _children;
    std::vector<Measurement> _measurements;
};

}  // namespace pitchmoor
