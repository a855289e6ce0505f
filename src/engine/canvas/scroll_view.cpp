/*
 * Keeps an offset between zero and the height by which the content exceeds the view. Each layout
 * reports the content's height and so sets the range; drags, the wheel and the scrolling methods
 * move the offset within it. A drag also builds up a speed, which the frame update lets die away
 * once the finger is gone.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas.h"

namespace pitchmoor {
namespace {

constexpr float kUnitsPerNotch = 160;
/// How quickly the speed follows the finger, and dies away after it, per second.
constexpr float kFollowRate = 20;
constexpr float kFrictionRate = 3;
constexpr float kRestingSpeed = 30;

constexpr float kThumbWidth = 8;
constexpr float kThumbMargin = 10;
constexpr Color kThumbColor = Color::White().WithAlpha(0.14f);

}  // namespace

ScrollView::ScrollView(Node& node) : Widget(node) {
    blocksInput = true;
    clipsChildren = true;
}

void ScrollView::ScrollTo(float offset) {
    // The top is within any content, so going there needs no layout.
    if (offset > 0) Canvas::Instance->UpdateLayout();
    _offset = Clamp(offset, 0.0f, _maxOffset);
    // Any inertia left over would carry the view away from where it was sent.
    _velocity = 0;
}

void ScrollView::ScrollToEnd() {
    ScrollTo(std::numeric_limits<float>::max());
}

void ScrollView::Reveal(const Widget& descendant) {
    const Vec2 span = SpanOf(descendant);
    // In a view 400 high, a widget from 450 to 500 moves it by 100, and one from -30 to 20 by -30.
    // One that is taller than the view is shown from its top.
    ScrollTo(_offset + std::fmin(span.x, std::fmax(span.y - GetSize().y, 0)));
}

void ScrollView::CenterOn(const Widget& descendant) {
    const Vec2 span = SpanOf(descendant);
    ScrollTo(_offset + (span.x + span.y - GetSize().y) / 2);
}

void ScrollView::OnContentArranged(float contentHeight) {
    const float overflow = contentHeight - GetSize().y;
    // Less than one unit of overflow counts as none, so a rounding remainder does not make the
    // view scroll.
    _maxOffset = overflow >= 1 ? overflow : 0;
    // Moving by nothing clamps the offset again, in case the content has shrunk.
    MoveBy(0);
}

void ScrollView::DrawOverChildren(Painter& painter) {
    if (_maxOffset <= 0) return;
    const Vec2 size = GetSize();
    // The thumb is to the view as the view is to the content: 400 high with 400 more hidden gives
    // 200.
    const float length = size.y * size.y / (size.y + _maxOffset);
    const Rect thumb{size.x - kThumbMargin - kThumbWidth, (size.y - length) * _offset / _maxOffset, kThumbWidth,
                     length};
    painter.FillRect(thumb, kThumbColor, kThumbWidth);
}

bool ScrollView::AcceptsDrag(Vec2 travelled) const {
    // The comparison is strict, so a press without movement is refused and can still become a tap
    // for a child or the view.
    return _maxOffset > 0 && std::abs(travelled.y) > std::abs(travelled.x);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    _dragging = true;
    _draggedThisFrame -= pointer.delta.y;
    MoveBy(-pointer.delta.y);
}

bool ScrollView::OnWheel(float notches) {
    ScrollTo(_offset - notches * kUnitsPerNotch);
    // The wheel counts as taken even at either end, so an outer view does not start to move.
    return _maxOffset > 0;
}

void ScrollView::OnDisable() {
    _velocity = 0;
    _dragging = false;
}

void ScrollView::Update() {
    constexpr float kStep = Time::RealDeltaTime();
    // Sums all the moves since the last frame. A finger that rests adds nothing, which pulls the
    // speed towards zero before it lets go.
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_dragging) {
        _velocity = Lerp(_velocity, dragged / kStep, kFollowRate * kStep);
    } else if (std::abs(_velocity) > kRestingSpeed) {
        MoveBy(_velocity * kStep);
        _velocity *= 1 - kFrictionRate * kStep;
    }
}

void ScrollView::MoveBy(float distance) {
    _offset = Clamp(_offset + distance, 0.0f, _maxOffset);
}

Vec2 ScrollView::SpanOf(const Widget& descendant) const {
    Canvas::Instance->UpdateLayout();
    const Rect rect = descendant.GetCanvasRect();
    return {FromCanvas(rect.Min()).y, FromCanvas(rect.Max()).y};
}

}  // namespace pitchmoor
