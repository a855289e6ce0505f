#pragma once

#include <functional>

#include "engine/canvas/widget.h"
#include "engine/stage/camera.h"

namespace pitchmoor {

/// Something that is drawn in the world, at its node's place and rotation.
class Sprite : public Component {
public:
    /// Draws around (0, 0) in canvas units with y down, so that the node's up is towards negative y.
    using DrawFunction = std::function<void(Painter&)>;

    /// Higher orders are drawn in front; equal ones in hierarchy order.
    Sprite(Node& node, int order, DrawFunction draw) : Component(node), _order(order), _draw(std::move(draw)) {}

    /// Draws it this far from its node, in world units, the node's turn aside.
    void SetDrawnOffset(Vec2 offset) { _drawnOffset = offset; }

private:
    friend class CameraView;

    int _order;
    DrawFunction _draw;
    Vec2 _drawnOffset{0, 0};
};

/// Shows the sprites under a node as the camera sees them. Room beyond the camera's view shows more of the world.
class CameraView : public Widget {
public:
    /// The top of the camera's view is drawn `top` canvas units below the widget's top, so a taller widget shows more
    /// of the world below the view and none more above it.
    CameraView(Node& node, Node& world, float top = 0) : Widget(node), _world(world), _top(top) {}

    /// Where a world point is drawn, in canvas units.
    Vec2 ToCanvas(Vec2 worldPoint) const;

protected:
    void DrawContent(Painter& painter) override;

private:
    Node& _world;
    float _top;
};

}  // namespace pitchmoor
