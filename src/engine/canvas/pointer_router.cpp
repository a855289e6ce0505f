/*
 * Follows touches by their id. A press chooses the owner, movement beyond a threshold turns the
 * touch into a drag that an ancestor may take over, and the release tells the owner whether it was
 * tapped. Owners are held weakly and checked before they are told anything.
 */
#include "engine/canvas/pointer_router.h"

namespace pitchmoor {
namespace {

/// A finger that moves less than this is still tapping.
constexpr float kDragThreshold = 24;

}  // namespace

void PointerRouter::Press(int id, Vec2 position, Widget* hit) {
    // An id that is still in use ends its old touch first, without a tap.
    Release(id, nullptr);
    if (!hit) return;
    for (const auto& [otherId, other] : _touches) {
        // A second finger on an owned widget is not recorded, so its later moves and release find
        // no entry.
        if (other.owner == hit) return;
    }

    const Pointer pointer{.position = position, .pressPosition = position};
    // A widget that accepts a drag of no distance is dragging from the start, and so is never
    // tapped.
    _touches[id] = {pointer, hit, hit->AcceptsDrag({0, 0})};
    hit->OnPress(pointer);
}

void PointerRouter::Move(int id, Vec2 position) {
    const auto entry = _touches.find(id);
    if (entry == _touches.end()) return;
    Touch& touch = entry->second;
    if (!touch.owner || !touch.owner->IsShown()) return Release(id, nullptr);

    touch.pointer.delta = position - touch.pointer.position;
    touch.pointer.position = position;
    if (!touch.dragging && Distance(position, touch.pointer.pressPosition) > kDragThreshold) BeginDrag(touch);
    if (touch.dragging) touch.owner->OnDrag(touch.pointer);
}

void PointerRouter::Release(int id, const Widget* hit) {
    // The entry leaves the map before the callbacks run, so a callback that ends touches cannot
    // release this one twice.
    const auto entry = _touches.extract(id);
    Widget* owner = entry ? entry.mapped().owner.Get() : nullptr;
    if (!owner) return;

    const bool dragging = entry.mapped().dragging;
    owner->OnRelease(/*tapped=*/!dragging && hit == owner);
    if (dragging) owner->OnDragEnd();
}

void PointerRouter::CancelAll() {
    while (!_touches.empty()) Release(_touches.begin()->first, nullptr);
}

void PointerRouter::Wheel(float notches, Widget* hit) {
    while (hit && !hit->OnWheel(notches)) hit = hit->_parent;
}

void PointerRouter::BeginDrag(Touch& touch) {
    Widget* taker = touch.owner;
    while (taker && !taker->AcceptsDrag(touch.pointer.position - touch.pointer.pressPosition)) taker = taker->_parent;
    // Nobody wants this direction yet. The touch can still become a tap, and the next move beyond
    // the threshold asks again.
    if (!taker) return;

    // The old owner must hear of its release now, because the later one reaches only the taker.
    if (taker != touch.owner) touch.owner->OnRelease(/*tapped=*/false);
    touch.owner = taker;
    touch.dragging = true;
}

}  // namespace pitchmoor
