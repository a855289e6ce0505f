/*
 * Maps points between a widget and the canvas, draws the widget tree and finds what lies under a
 * point. The layout gives a widget its rectangle within its parent, and the node's position,
 * rotation and scale then move it about its centre. The conversions climb through the parents,
 * while Draw and HitTest go down through the children. All of them must apply the same scroll
 * shift, or presses would miss what is drawn.
 */
#include "engine/canvas/widget.h"

#include "engine/canvas/canvas.h"

namespace pitchmoor {

Box& Widget::ChangeBox() {
    // The layout is marked before the caller writes, so change the box at once: a write through a
    // reference kept for later marks nothing.
    InvalidateLayout();
    return _box;
}

void Widget::SetLayer(int layer) {
    _layer = layer;
    InvalidateLayout();
}

Rect Widget::GetCanvasRect() const {
    // Any corner can be outermost once rotated: 100 by 20 turned by a quarter gives bounds 20 wide
    // and 100 high.
    Vec2 min = ToCanvas({0, 0});
    Vec2 max = min;
    for (const Vec2 corner : {Vec2(_rect.width, 0), Vec2(0, _rect.height), GetSize()}) {
        const Vec2 point = ToCanvas(corner);
        min = {std::fmin(min.x, point.x), std::fmin(min.y, point.y)};
        max = {std::fmax(max.x, point.x), std::fmax(max.y, point.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 Widget::FromCanvas(Vec2 point) const {
    // With the parent scrolled by 50, a point at y 10 in its rectangle is at y 60 among its
    // children.
    return FromParent(_parent ? _parent->FromCanvas(point) + _parent->ScrollShift() : point);
}

Vec2 Widget::ToCanvas(Vec2 point) const {
    // With y down, what looks counter-clockwise is a negative angle.
    const Node& node = GetNode();
    const Vec2 inParent = DrawnCenter() + Rotate((point - GetSize() / 2.0f) * node.localScale, -node.localRotation);
    return _parent ? _parent->ToCanvas(inParent - _parent->ScrollShift()) : inParent;
}

Vec2 Widget::FromParent(Vec2 point) const {
    const Node& node = GetNode();
    return Rotate(point - DrawnCenter(), node.localRotation) / node.localScale + GetSize() / 2.0f;
}

Vec2 Widget::DrawnCenter() const {
    // Local positions have y up, so a node moved by 10 has its centre 10 less far down the canvas.
    return _rect.Center() + GetNode().localPosition * Vec2(1, -1);
}

void Widget::InvalidateLayout() {
    if (Canvas::Instance) Canvas::Instance->InvalidateLayout();
}

void Widget::Draw(Painter& painter, Rect visible) {
    // From the parent's coordinates to its own, by the top edge before rotation and scale.
    visible.y -= DrawnCenter().y - _rect.height / 2;
    // Rows that are scrolled well out of sight are skipped; the margin allows for what reaches outside its rectangle.
    constexpr float kMargin = 400;
    const bool inSight = visible.y < _rect.height + kMargin && visible.Max().y > -kMargin;
    if (!inSight || GetDrawnOpacity() <= 0) return;

    const Rect bounds{0, 0, _rect.width, _rect.height};
    painter.Save();
    painter.Translate(DrawnCenter());
    painter.Rotate(GetNode().localRotation);
    // The drawn scale changes the picture only; hit tests and canvas bounds go by the node's
    // scale.
    painter.Scale(GetNode().localScale * GetDrawnScale());
    painter.Translate(-bounds.Center());
    painter.MultiplyOpacity(GetDrawnOpacity());

    if (background.from.a > 0 || background.to.a > 0) painter.FillRect(bounds, background, radius);
    if (clipsChildren) painter.Clip(bounds);
    DrawContent(painter);

    painter.Translate(-ScrollShift());
    visible.y += GetScrollOffset();
    for (Widget* child : _children) child->Draw(painter, visible);
    painter.Translate(ScrollShift());

    DrawOverChildren(painter);
    if (borderWidth > 0 && borderColor.a > 0) painter.StrokeRect(bounds, borderColor, borderWidth, radius);
    painter.Restore();
}

Widget* Widget::HitTest(Vec2 pointInParent) {
    const Vec2 point = FromParent(pointInParent);
    const bool inside = Rect{0, 0, _rect.width, _rect.height}.Contains(point);
    if (clipsChildren && !inside) return nullptr;

    // Children are drawn from first to last, so the last one is in front and is asked first.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Widget* hit = (*child)->HitTest(point + ScrollShift())) return hit;
    }
    return inside && blocksInput ? this : nullptr;
}

}  // namespace pitchmoor
