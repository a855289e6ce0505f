#pragma once

namespace pitchmoor {

/// The bottom bar, as those who hide and show it see it.
class IMenuBar {
public:
    virtual ~IMenuBar() = default;

    virtual void SetVisible(bool visible) = 0;
};

/// Does nothing in a scene without a menu bar.
void SetMenuBarVisible(bool visible);

}  // namespace pitchmoor
