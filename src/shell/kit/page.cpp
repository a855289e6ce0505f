/*
 * A page is a column around one scroll view, with pinned content above or below it that does not
 * scroll. It keeps its own title and passes it to the shared `Frame` only while shown, so enabling
 * the page sets the title again and also scrolls back to the top.
 */
#include "shell/kit/page.h"

#include "shell/effects.h"
#include "shell/frame.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kSlideSeconds = 0.18f;

}  // namespace

PageView::PageView(Node& node, Words title) : Widget(node), _title(std::move(title)) {
    Scroll().Padding({kMargin, kTinyGap, kMargin, kGap}).Ref(_scroll).Into(node);
}

void PageView::SetTitle(Words title) {
    _title = std::move(title);
    if (IsShown() && Frame::Instance) Frame::Instance->SetTitle(_title);
}

void PageView::Append(Element child) {
    std::move(child).Into(_scroll->GetNode());
}

void PageView::Append(Pinned pinned) {
    const Insets padding(kMargin, pinned.atTop ? kTinyGap : kSmallGap, kMargin, pinned.atTop ? kSmallGap : kGap);
    Node& node = std::move(pinned.content).Padding(padding).Into(GetNode());
    // Goes ahead of the scroll view and of anything pinned at the top earlier.
    if (pinned.atTop) node.SetSiblingIndex(0);
}

void PageView::OnEnable() {
    SetTitle(_title);
    _scroll->ScrollTo(0);
}

PageView& Page(Node& root, Words title) {
    PageView* page = nullptr;
    Mount(root, Element::Of<PageView>(std::move(title))
                    .Flowing(Flow::Column)
                    .With<OnEnableTransition>(AnimationDirection::Up, kSlideSeconds)
                    .Ref(page));
    return *page;
}

}  // namespace pitchmoor
