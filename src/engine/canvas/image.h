#pragma once

#include <functional>
#include <string>

#include "engine/canvas/widget.h"

namespace pitchmoor {

/// A picture in its own proportions, centred in the rectangle; without a picture, the rectangle in the tint.
class Image : public Widget {
public:
    using Widget::Widget;

    /// As `Pictures` names it.
    std::string picture;
    Color tint;
    /// How much of the width shows, from the left.
    float fillAmount = 1;
    /// Covers the rectangle whatever its proportions.
    bool stretched = false;
    /// Shifts a repeating picture to the left, in widths.
    float textureOffset = 0;

protected:
    void DrawContent(Painter& painter) override;

private:
    Rect GetPictureRect() const;
};

/// A widget that a function draws: a chart, a mesh.
class Drawing : public Widget {
public:
    using DrawFunction = std::function<void(Painter&, Vec2 size)>;

    Drawing(Node& node, DrawFunction draw) : Widget(node), _draw(std::move(draw)) {}

protected:
    void DrawContent(Painter& painter) override { _draw(painter, GetSize()); }

private:
    DrawFunction _draw;
};

}  // namespace pitchmoor
