#pragma once

#include "engine/canvas/widget.h"

namespace pitchmoor {

/// Shows as much of its children as fits, and scrolls up and down by drag, with inertia, and by wheel.
class ScrollView : public Widget {
public:
    explicit ScrollView(Node& node);

    float GetOffset() const { return _offset; }
    void ScrollTo(float offset);
    void ScrollToEnd();
    /// Scrolls no further than it takes to show one of its descendants whole.
    void Reveal(const Widget& descendant);
    /// Puts one of its descendants as near to the middle as it can.
    void CenterOn(const Widget& descendant);

protected:
    bool Scrolls() const override { return true; }
    void OnContentArranged(float contentHeight) override;
    float GetScrollOffset() const override { return _offset; }
    void DrawOverChildren(Painter& painter) override;

    void OnPress(const Pointer&) override { _velocity = 0; }
    bool AcceptsDrag(Vec2 travelled) const override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd() override { _dragging = false; }
    bool OnWheel(float notches) override;

    void OnDisable() override;
    void Update() override;

private:
    void MoveBy(float distance);
    /// The descendant's top and bottom, measured from the top of the view.
    Vec2 SpanOf(const Widget& descendant) const;

    float _offset = 0;
    float _maxOffset = 0;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _dragging = false;
};

}  // namespace pitchmoor
