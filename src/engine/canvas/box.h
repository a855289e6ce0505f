#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace pitchmoor {

/// How a widget places its children: on top of each other, side by side, one below the other, or in equal columns.
enum class Flow { Stack, Row, Column, Grid };

enum class Align { Stretch, Start, Center, End };

struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }

    float left;
    float top;
    float right;
    float bottom;
};

/// What the layout knows of a widget. Sizes are in canvas units.
struct Box {
    // Its own size. Without one it is as large as its content, or as its parent stretches it.
    std::optional<float> width;
    std::optional<float> height;
    float minWidth = 0;
    float minHeight = 0;
    /// Its share of a row's width that is left by the others, or of the height that a column has to spare or lacks.
    float grow = 0;

    // Its place in the parent, where that differs from what the parent gives its children.
    std::optional<Align> selfX;
    std::optional<Align> selfY;
    /// Lies over the whole parent, padding included, and takes up no room.
    bool overlay = false;

    // Its children. Along a row or column `Stretch` means `Start`.
    Flow flow = Flow::Stack;
    Align alignX = Align::Stretch;
    Align alignY = Align::Stretch;
    Insets padding;
    float gap = 0;
    int columns = 1;
};

}  // namespace pitchmoor
