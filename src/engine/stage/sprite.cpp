/*
 * Draws the sprites under a node, lowest order first, through a camera centred in the view;
 * ToCanvas shares the conversion, so it gives the place where a sprite at that point is drawn.
 */
#include "engine/stage/sprite.h"

#include <algorithm>

namespace pitchmoor {

namespace {

/// From the widget's top left corner.
Vec2 ToWidget(Vec2 worldPoint, Vec2 widgetSize, float top) {
    const Camera& camera = *Camera::Instance;
    const Vec2 center(widgetSize.x / 2, top + camera.GetPixelSize().y / 2);
    // World y points up and widget y down: at 100 pixels per unit, a point 1 above the camera
    // lands 100 above the centre.
    return center + (worldPoint - camera.GetNode().GetPosition()) * Vec2(1, -1) * camera.GetPixelsPerUnit();
}

}  // namespace

Vec2 CameraView::ToCanvas(Vec2 worldPoint) const {
    return GetCanvasRect().Min() + ToWidget(worldPoint, GetSize(), _top);
}

void CameraView::DrawContent(Painter& painter) {
    std::vector<Sprite*> sprites = _world.GetAllInChildren<Sprite>();
    std::ranges::stable_sort(sprites, {}, &Sprite::_order);

    for (const Sprite* sprite : sprites) {
        if (!sprite->IsEnabled()) continue;
        const Node& node = sprite->GetNode();
        painter.Save();
        painter.Translate(ToWidget(node.GetPosition() + sprite->_drawnOffset, GetSize(), _top));
        painter.Rotate(node.GetRotation());
        painter.Scale(node.localScale);
        sprite->_draw(painter);
        painter.Restore();
    }
}

}  // namespace pitchmoor
