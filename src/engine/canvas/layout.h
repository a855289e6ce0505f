#pragma once

#include <span>
#include <vector>

#include "engine/canvas/widget.h"

namespace pitchmoor {

/// Gives every shown widget its rectangle: sizes are measured from the leaves up and handed out from the root down.
class Layout {
public:
    /// Gives the root and the widgets that have a layer of their own, back to front.
    static std::vector<Widget*> Run(Widget& root, Vec2 canvasSize);

private:
    using Widgets = std::span<Widget* const>;

    static void Gather(Widget& widget, std::vector<Widget*>& layers);
    static std::vector<Widget*> InFlow(const Widget& widget);

    static Vec2 Measure(Widget& widget, float maxWidth);
    static Vec2 MeasureChildren(const Widget& widget, float maxWidth);
    /// Cheaper than `Measure`: it does not look inside rows of a fixed height, which long lists are made of.
    static float MeasureHeight(Widget& widget, float maxWidth);
    static float MeasureChildrenHeight(const Widget& widget, float maxWidth);
    static std::vector<float> ShareWidth(Widgets row, float width);
    static float TallestOf(Widgets line, float width);

    static void Arrange(Widget& widget, const Rect& rect);
    static void Place(Widget& child, const Rect& slot, Align alignX, Align alignY);
    static void ArrangeRow(const Box& box, Widgets children, const Rect& area);
    static void ArrangeColumn(const Box& box, Widgets children, const Rect& area);
    static void ArrangeGrid(const Box& box, Widgets children, const Rect& area);
};

}  // namespace pitchmoor
