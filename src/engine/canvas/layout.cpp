/*
 * Measures a tree of widgets and places it. A run first gathers the active widgets into child
 * lists and layers, then arranges each layer over the whole canvas. Arranging goes down the tree:
 * a container cuts its area into slots, each child is sized and aligned in its slot, and then
 * arranges its own children. The sizes come from measuring, which needs a width before it can tell
 * a height. Measuring and arranging share the arithmetic for gaps, cells and row widths, and must
 * go on agreeing, or children would not fit the size that their parent asked for.
 */
#include "engine/canvas/layout.h"

#include <algorithm>
#include <numeric>

namespace pitchmoor {
namespace {

/// How far from the start something lies that leaves this much room.
float Offset(Align align, float spare) {
    return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0;
}

float Gaps(const Box& box, std::size_t count) {
    return count > 1 ? box.gap * static_cast<float>(count - 1) : 0;
}

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

float CellWidth(const Box& grid, float width) {
    return (width - Gaps(grid, grid.columns)) / static_cast<float>(grid.columns);
}

// The spans point into `cells`, so they last only as long as its storage does. Seven cells in
// three columns give lines of 3, 3 and 1. The loop advances by `columns`, which must be positive.
std::vector<std::span<Widget* const>> LinesOf(const Box& grid, std::span<Widget* const> cells) {
    std::vector<std::span<Widget* const>> lines;
    for (std::size_t first = 0; first < cells.size(); first += grid.columns) {
        lines.push_back(cells.subspan(first, std::min<std::size_t>(grid.columns, cells.size() - first)));
    }
    return lines;
}

/// The largest width to which all of these can be limited so that together they fit.
float FairLimit(std::vector<float> widths, float room) {
    // In ascending order, narrow widths take what they need and leave the rest to the wider ones.
    // For 50, 100 and 300 in a room of 300 the share goes from 100 to 250 / 2 = 125 and then to
    // 150, which 300 exceeds, so the limit is 150.
    std::ranges::sort(widths);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const float share = room / static_cast<float>(widths.size() - i);
        if (widths[i] > share) return std::max(share, 0.0f);
        room -= widths[i];
    }
    // All of them fit, so the widest is the limit and nothing shrinks.
    return widths.empty() ? 0 : widths.back();
}

}  // namespace

std::vector<Widget*> Layout::Run(Widget& root, Vec2 canvasSize) {
    std::vector<Widget*> layers{&root};
    Gather(root, layers);
    // The sort is stable, so widgets on equal layers keep the order of the tree walk, with later
    // ones in front. A root without a layer counts as 0.
    std::ranges::stable_sort(layers, {}, [](const Widget* layer) { return layer->_layer.value_or(0); });
    for (Widget* layer : layers) Arrange(*layer, {0, 0, canvasSize.x, canvasSize.y});
    return layers;
}

void Layout::Gather(Widget& widget, std::vector<Widget*>& layers) {
    // Measurements hold for a single run, since texts and boxes may change between two runs.
    widget._measurements.clear();
    widget._children.clear();
    for (const auto& node : widget.GetNode().GetChildren()) {
        // A node that is inactive or has no widget is skipped together with everything below it.
        Widget* child = node->IsActiveSelf() ? node->Get<Widget>() : nullptr;
        if (!child) continue;
        // A widget with a layer of its own gets no parent and joins no child list, so it is
        // arranged against the canvas. Drags and wheel turns that climb `_parent` also stop there.
        child->_parent = child->_layer ? nullptr : &widget;
        (child->_layer ? layers : widget._children).push_back(child);
        Gather(*child, layers);
    }
}

std::vector<Widget*> Layout::InFlow(const Widget& widget) {
    std::vector<Widget*> children = widget._children;
    std::erase_if(children, [](const Widget* child) { return child->_box.overlay; });
    return children;
}

Vec2 Layout::Measure(Widget& widget, float maxWidth) {
    const Box& box = widget._box;
    if (box.width && box.height) return {*box.width, *box.height};
    // A fixed width replaces the offered one, so different offers find the same known measurement.
    maxWidth = box.width.value_or(maxWidth);
    for (const auto& known : widget._measurements) {
        if (known.maxWidth == maxWidth) return known.size;
    }

    const Vec2 padding = box.padding.Total();
    const float innerWidth = std::max(maxWidth - padding.x, 0.0f);
    const Vec2 own = widget.MeasureContent(innerWidth);
    const Vec2 children = MeasureChildren(widget, innerWidth);
    // Content and children lie over each other, so the larger counts and not their sum. The
    // minimums apply only to a side that is not fixed.
    const Vec2 size{box.width.value_or(std::max({own.x + padding.x, children.x + padding.x, box.minWidth})),
                    box.height.value_or(std::max({own.y + padding.y, children.y + padding.y, box.minHeight}))};
    widget._measurements.push_back({maxWidth, size});
    return size;
}

Vec2 Layout::MeasureChildren(const Widget& widget, float maxWidth) {
    const Box& box = widget._box;
    const std::vector<Widget*> children = InFlow(widget);
    Vec2 size{0, 0};
    switch (box.flow) {
        case Flow::Stack:
        case Flow::Column:
            for (Widget* child : children) {
                const Vec2 wanted = Measure(*child, maxWidth);
                size.x = std::max(size.x, wanted.x);
                // Stacked children overlap, so the tallest decides; in a column the heights add
                // up.
                size.y = box.flow == Flow::Stack ? std::max(size.y, wanted.y) : size.y + wanted.y;
            }
            if (box.flow == Flow::Column) size.y += Gaps(box, children.size());
            break;
        case Flow::Row: {
            // The widths must be shared out before any height is taken, because a child may become
            // taller when it is squeezed.
            const std::vector<float> widths = ShareWidth(children, maxWidth - Gaps(box, children.size()));
            size.x = Sum(widths) + Gaps(box, children.size());
            for (std::size_t i = 0; i < children.size(); ++i)
                size.y = std::max(size.y, Measure(*children[i], widths[i]).y);
            break;
        }
        case Flow::Grid: {
            const auto lines = LinesOf(box, children);
            // A grid asks for the full width that it is offered, however few cells it has.
            size = {maxWidth, Gaps(box, lines.size())};
            for (const auto line : lines) size.y += TallestOf(line, CellWidth(box, maxWidth));
            break;
        }
    }
    return size;
}

float Layout::MeasureHeight(Widget& widget, float maxWidth) {
    const Box& box = widget._box;
    // `Measure` returns early only when both sides are fixed; here the height alone is enough, and
    // the content stays untouched.
    if (box.height) return *box.height;

    const Vec2 padding = box.padding.Total();
    const float innerWidth = std::max(box.width.value_or(maxWidth) - padding.x, 0.0f);
    const float content = std::max(widget.MeasureContent(innerWidth).y, MeasureChildrenHeight(widget, innerWidth));
    return std::max(content + padding.y, box.minHeight);
}

float Layout::MeasureChildrenHeight(const Widget& widget, float maxWidth) {
    const Box& box = widget._box;
    if (box.flow == Flow::Stack) return TallestOf(InFlow(widget), maxWidth);
    // A row has to measure its children to share out the width, and a grid measures line by line,
    // so both use the general path.
    if (box.flow != Flow::Column) return MeasureChildren(widget, maxWidth).y;

    const std::vector<Widget*> children = InFlow(widget);
    float height = Gaps(box, children.size());
    for (Widget* child : children) height += MeasureHeight(*child, maxWidth);
    return height;
}

// Gives one width for each widget, in the order of the row. The caller has already taken the gaps
// off `width`.
std::vector<float> Layout::ShareWidth(Widgets row, float width) {
    // Fixed widths come first, then those who want their content's width, and growing widgets share the rest.
    std::vector<float> widths;
    std::vector<float> yielding;
    float growth = 0;
    for (Widget* child : row) {
        const Box& box = child->_box;
        widths.push_back(box.grow > 0 ? box.minWidth : Measure(*child, width).x);
        if (box.grow <= 0 && !box.width) yielding.push_back(widths.back());
        growth += box.grow;
    }

    // A row that is exactly as wide as its content must not squeeze it through rounding.
    constexpr float kSlack = 0.01f;
    const float spare = width - Sum(widths);
    // When the row is too wide, `spare` is negative and the sum is what remains for the yielding
    // widgets. With a width of 300, a fixed 100 and contents of 50 and 250, `spare` is -100, the
    // room 200 and the limit 150, so the row becomes 100, 50 and 150.
    const float limit = FairLimit(yielding, Sum(yielding) + spare);
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Box& box = row[i]->_box;
        if (box.grow > 0) {
            // Growth is added to the minimum width: 90 to spare gives widgets that grow by 1 and 2
            // another 30 and 60. With nothing to spare they stay at their minimum.
            widths[i] += std::max(spare, 0.0f) * box.grow / growth;
        } else if (!box.width && spare < -kSlack) {
            // The minimum width outranks the limit, so a row can still end up wider than its room.
            widths[i] = std::min(widths[i], std::max(limit, box.minWidth));
        }
    }
    return widths;
}

float Layout::TallestOf(Widgets line, float width) {
    float tallest = 0;
    for (Widget* cell : line) tallest = std::max(tallest, MeasureHeight(*cell, width));
    return tallest;
}

void Layout::Arrange(Widget& widget, const Rect& rect) {
    widget._rect = rect;
    const Box& box = widget._box;
    const Vec2 padding = box.padding.Total();
    Rect area{box.padding.left, box.padding.top, std::max(rect.width - padding.x, 0.0f), rect.height - padding.y};
    if (widget.Scrolls()) {
        // Children of a scrolling widget get their full height, but no less than the view's, so a
        // growing child can still fill a view with little content.
        area.height = std::max(area.height, MeasureChildrenHeight(widget, area.width));
        // The padding is added back because the receiver compares this with its whole height.
        widget.OnContentArranged(area.height + padding.y);
    }

    const std::vector<Widget*> children = InFlow(widget);
    switch (box.flow) {
        case Flow::Stack:
            for (Widget* child : children) Place(*child, area, box.alignX, box.alignY);
            break;
        case Flow::Row: ArrangeRow(box, children, area); break;
        case Flow::Column: ArrangeColumn(box, children, area); break;
        case Flow::Grid: ArrangeGrid(box, children, area); break;
    }
    // Overlays take no part in the flow. They ignore the padding and cover the whole rectangle,
    // unless their own size or alignment says otherwise.
    for (Widget* child : widget._children) {
        if (child->_box.overlay) Place(*child, {0, 0, rect.width, rect.height}, Align::Stretch, Align::Stretch);
    }
}

void Layout::Place(Widget& child, const Rect& slot, Align alignX, Align alignY) {
    const Box& box = child._box;
    alignX = box.selfX.value_or(alignX);
    alignY = box.selfY.value_or(alignY);
    // A fixed side is used as it is, even beyond the slot. Any other side fills the slot when
    // stretched, or else takes the measured size, cut to the slot.
    Vec2 size{box.width.value_or(slot.width), box.height.value_or(slot.height)};
    if (!box.width && alignX != Align::Stretch) size.x = std::min(Measure(child, slot.width).x, slot.width);
    if (!box.height && alignY != Align::Stretch) size.y = std::min(MeasureHeight(child, slot.width), slot.height);
    Arrange(child, {slot.x + Offset(alignX, slot.width - size.x), slot.y + Offset(alignY, slot.height - size.y), size.x,
                    size.y});
}

void Layout::ArrangeRow(const Box& box, Widgets children, const Rect& area) {
    const float room = area.width - Gaps(box, children.size());
    const std::vector<float> widths = ShareWidth(children, room);
    // If a widget has grown into the spare width, nothing is left here for the alignment to shift.
    float x = area.x + Offset(box.alignX, room - Sum(widths));
    for (std::size_t i = 0; i < children.size(); ++i) {
        Place(*children[i], {x, area.y, widths[i], area.height}, Align::Stretch, box.alignY);
        x += widths[i] + box.gap;
    }
}

void Layout::ArrangeColumn(const Box& box, Widgets children, const Rect& area) {
    std::vector<float> heights;
    float growth = 0;
    for (Widget* child : children) {
        heights.push_back(MeasureHeight(*child, area.width));
        growth += child->_box.grow;
    }

    const float spare = area.height - Gaps(box, children.size()) - Sum(heights);
    // Growing children take up the spare height, so the alignment counts only when there are none.
    float y = area.y + (growth > 0 ? 0 : Offset(box.alignY, spare));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Box& childBox = children[i]->_box;
        // Unlike in a row, growing children also give way when height is lacking: with 60 too
        // much, those that grow by 1 and 2 lose 20 and 40, though neither is pushed below its
        // minimum height.
        const float share = childBox.grow > 0 ? spare * childBox.grow / growth : 0;
        const float height = std::max(heights[i] + share, share < 0 ? childBox.minHeight : 0);
        Place(*children[i], {area.x, y, area.width, height}, box.alignX, Align::Stretch);
        y += height + box.gap;
    }
}

void Layout::ArrangeGrid(const Box& box, Widgets children, const Rect& area) {
    Rect cell{area.x, area.y, CellWidth(box, area.width), 0};
    for (const auto line : LinesOf(box, children)) {
        cell.x = area.x;
        // Each line is as high as its tallest cell, and shorter cells are aligned within that; the
        // height of `area` plays no part.
        cell.height = TallestOf(line, cell.width);
        for (Widget* child : line) {
            Place(*child, cell, box.alignX, box.alignY);
            cell.x += cell.width + box.gap;
        }
        cell.y += cell.height + box.gap;
    }
}

}  // namespace pitchmoor
