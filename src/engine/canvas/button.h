#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/control.h"

namespace pitchmoor {

/// Anything that can be tapped.
class Button : public Control {
public:
    using Action = std::function<void()>;

    using Control::Control;

    /// A key that clicks it while it can be tapped.
    std::string shortcut;
    /// Clicks when the finger lands, and not when it lifts.
    bool clicksOnPress = false;

    /// What the button is built to do. It runs first and is never removed.
    void Bind(Action action) { _bound.push_back(std::move(action)); }

    // What it does for the content that it shows now.
    void AddListener(Action action) { _listeners.push_back(std::move(action)); }
    void RemoveAllListeners() { _listeners.clear(); }
    void SetListener(Action action) { _listeners = {std::move(action)}; }

    /// Runs the actions that it has at this moment, whether or not it is interactable.
    void Click();
    bool IsPressed() const { return _pressed; }

protected:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(bool tapped) override;
    void OnDisable() override { _pressed = false; }
    float GetDrawnOpacity() const override;
    float GetDrawnScale() const override;

private:
    std::vector<Action> _bound;
    std::vector<Action> _listeners;
    bool _pressed = false;
};

}  // namespace pitchmoor
