/*
 * Ties a strip of buttons to the content nodes they show. The menu collects its tabs and gives
 * each button its index. A click and an enabling of the menu both go through InitializeTabs, which
 * updates every tab and raises OnTabSelected even when the choice is unchanged.
 */
#include "shell/kit/tabs.h"

namespace pitchmoor {

void TabMenuItem::SetTabButton(int index, std::function<void(int)> onClick) {
    GetNode().Get<Button>()->SetListener([index, onClick = std::move(onClick)] { onClick(index); });
}

void TabMenuItem::SetSelected(bool selected) {
    GetNode().Get<CaptionButton>()->SetLook(selected ? ButtonLook::Primary : ButtonLook::Quiet);
    if (_contentToShow) _contentToShow->SetActive(selected);
}

void TabMenu::InitializeTabs(int tabSelected) {
    EnsureTabsInitialized();
    if (_tabs.empty()) return;

    // With three tabs, 3 or -1 becomes 0.
    _selectedTab = tabSelected >= 0 && tabSelected < std::ssize(_tabs) ? tabSelected : 0;
    for (TabMenuItem* tab : _tabs) tab == _tabs[_selectedTab] ? tab->ShowTab() : tab->HideTab();
    OnTabSelected.Raise(_selectedTab);
}

void TabMenu::EnsureTabsInitialized() {
    // Once tabs are found the search is not repeated, so tabs added later are not picked up.
    if (!_tabs.empty()) return;
    _tabs = GetNode().GetAllInChildren<TabMenuItem>(Inactive::Include);
    for (int index = 0; TabMenuItem * tab : _tabs) {
        tab->SetTabButton(index++, [this](int clicked) { InitializeTabs(clicked); });
    }
}

Element Tab(std::string name, const Words& caption, Node* contentToShow) {
    return SmallButton(std::move(name), caption).Padding({Theme::kSmallGap, 0}).Grow().With<TabMenuItem>(contentToShow);
}

}  // namespace pitchmoor
