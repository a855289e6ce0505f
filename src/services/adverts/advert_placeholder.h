#pragma once

#include <functional>

namespace pitchmoor {

/// The screen that takes the place of a rewarded advert. `LocalAdverts` finds it in the scene and runs its countdown.
class IAdvertPlaceholder {
public:
    virtual ~IAdvertPlaceholder() = default;

    /// Opens the placeholder. Its close button, which works at any time, hides it and calls `closed`.
    virtual void ShowAdvert(int seconds, std::function<void()> closed) = 0;
    /// Called as each second passes. At 0 the reward has been earned.
    virtual void SetSecondsLeft(int seconds) = 0;
};

}  // namespace pitchmoor
