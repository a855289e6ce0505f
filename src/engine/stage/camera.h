#pragma once

#include "engine/core/node.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

/// Looks straight down on the world from its node. Its view is the same in every window.
class Camera : public Component, public Singleton<Camera> {
public:
    /// The size is in world units; a screen point is in canvas units from the view's lower left corner.
    Camera(Node& node, Vec2 viewSize, float pixelsPerUnit)
        : Component(node), _viewSize(viewSize), _pixelsPerUnit(pixelsPerUnit) {}

    Rect GetView() const {
        const Vec2 corner = GetNode().GetPosition() - _viewSize / 2.0f;
        return {corner.x, corner.y, _viewSize.x, _viewSize.y};
    }
    float GetPixelsPerUnit() const { return _pixelsPerUnit; }
    Vec2 GetPixelSize() const { return _viewSize * _pixelsPerUnit; }
    Vec2 ScreenToWorld(Vec2 screenPoint) const { return GetView().Min() + screenPoint / _pixelsPerUnit; }

    /// Zooms so that the view reaches this far above and below its centre.
    void SetHalfHeight(float halfHeight) {
        const float zoom = _viewSize.y / (2 * halfHeight);
        _viewSize /= zoom;
        _pixelsPerUnit *= zoom;
    }

private:
    Vec2 _viewSize;
    float _pixelsPerUnit;
};

}  // namespace pitchmoor
