/*
 * Draws a picture, or a plain tinted rectangle when none is named, cut off at a fraction of its
 * width and shifted sideways on request as a repeating strip.
 */
#include "engine/canvas/image.h"

#include "engine/graphics/pictures.h"

namespace pitchmoor {

void Image::DrawContent(Painter& painter) {
    if (!(fillAmount > 0) || tint.a <= 0) return;

    const Rect rect = GetPictureRect();
    const Rect filled{rect.x, rect.y, rect.width * Clamp01(fillAmount), rect.height};
    if (picture.empty()) return painter.FillRect(filled, tint, radius);
    if (fillAmount >= 1 && textureOffset == 0) return painter.DrawPicture(picture, rect, tint, radius);

    // Only the fraction counts: offsets of 1.25 and -0.75 both shift by a quarter. Two copies side
    // by side then cover the width without a gap.
    const float shift = (textureOffset - std::floor(textureOffset)) * rect.width;
    painter.Save();
    painter.Clip(filled);
    for (const float x : {rect.x - shift, rect.x - shift + rect.width}) {
        painter.DrawPicture(picture, {x, rect.y, rect.width, rect.height}, tint, radius);
    }
    painter.Restore();
}

Rect Image::GetPictureRect() const {
    const Vec2 room = GetSize();
    const Vec2 authored = stretched || picture.empty() ? Vec2(0) : Pictures::GetSize(picture);
    if (authored.x <= 0 || authored.y <= 0) return {0, 0, room.x, room.y};

    // The smaller ratio wins: 200 by 100 in a room of 100 by 100 becomes 100 by 50, at y 25.
    const Vec2 size = authored * std::fmin(room.x / authored.x, room.y / authored.y);
    return {(room.x - size.x) / 2, (room.y - size.y) / 2, size.x, size.y};
}

}  // namespace pitchmoor
