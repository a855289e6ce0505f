#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/kit/buttons.h"

namespace pitchmoor {

/// One tab's button and the content that it shows.
class TabMenuItem : public Component {
public:
    /// The content may be null.
    TabMenuItem(Node& node, Node* contentToShow) : Component(node), _contentToShow(contentToShow) {}

    void SetTabButton(int index, std::function<void(int)> onClick);
    void ShowTab() { SetSelected(true); }
    void HideTab() { SetSelected(false); }

private:
    void SetSelected(bool selected);

    Node* _contentToShow;
};

/// Shows one of the tabs under its node at a time.
class TabMenu : public Component {
public:
    Signal<int> OnTabSelected;

    using Component::Component;

    /// An index out of range selects the first tab.
    void InitializeTabs(int tabSelected);
    void EnsureTabsInitialized();
    int GetSelectedTab() const { return _selectedTab; }

protected:
    void OnCreate() override { EnsureTabsInitialized(); }
    void OnEnable() override { InitializeTabs(_selectedTab); }

private:
    std::vector<TabMenuItem*> _tabs;
    int _selectedTab = 0;
};

/// Build the content first, so that its node is known.
Element Tab(std::string name, const Words& caption, Node* contentToShow = nullptr);

/// The strip of `Tab`s, with its `TabMenu`.
template <class... Items>
Element Tabs(Items... tabs) {
    return Row(std::move(tabs)...).Padding(12).Fill(Theme::kCard).Radius(Theme::kCorner).template With<TabMenu>();
}

}  // namespace pitchmoor
