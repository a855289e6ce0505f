#pragma once

#include "engine/canvas/scroll_view.h"
#include "shell/kit/basics.h"

namespace pitchmoor {

/// What stays in place above or below the part of a page that scrolls.
struct Pinned {
    Element content;
    bool atTop;
};

template <class... Children>
Pinned Header(Children... children) {
    return {List(std::move(children)...), true};
}

template <class... Children>
Pinned Footer(Children... children) {
    return {List(std::move(children)...), false};
}

/// The usual screen: a title in the top bar and cards that scroll. It opens scrolled to the top.
class PageView : public Widget {
public:
    PageView(Node& node, Words title);

    /// An empty title leaves the top bar's corner to the season and week.
    void SetTitle(Words title);
    ScrollView& GetScroll() const { return *_scroll; }

    void Append(Element child);
    void Append(Pinned pinned);

protected:
    void OnEnable() override;

private:
    Words _title;
    ScrollView* _scroll = nullptr;
};

/// Mounts an empty page on a screen's node.
PageView& Page(Node& root, Words title);

/// The children are elements, with a `Header` and a `Footer` where they are wanted.
template <class... Children>
PageView& Page(Node& root, Words title, Children... children) {
    PageView& page = Page(root, std::move(title));
    (page.Append(std::move(children)), ...);
    return page;
}

/// A column that takes the height that is left and scrolls within it.
template <class... Children>
Element Scroll(Children... children) {
    return Element::Of<ScrollView>().Flowing(Flow::Column).Gap(Theme::kGap).Grow().Holding(std::move(children)...);
}

}  // namespace pitchmoor
