#include "engine/stage/sprite.h"

#include <algorithm>

namespace pitchmoor {

void CameraView::DrawContent(Painter& painter) {
    const Camera& camera = *Camera::Instance;
    const Vec2 center(GetSize().x / 2, _top + camera.GetPixelSize().y / 2);
    std::vector<Sprite*> sprites = _world.GetAllInChildren<Sprite>();
    std::ranges::stable_sort(sprites, {}, &Sprite::_order);

    for (const Sprite* sprite : sprites) {
        if (!sprite->IsEnabled()) continue;
        const Node& node = sprite->GetNode();
        painter.Save();
        painter.Translate(center + (node.GetPosition() - camera.GetNode().GetPosition()) * Vec2(1, -1) *
                                       camera.GetPixelsPerUnit());
        painter.Rotate(node.GetRotation());
        painter.Scale(node.localScale);
        sprite->_draw(painter);
        painter.Restore();
    }
}

}  // namespace pitchmoor
