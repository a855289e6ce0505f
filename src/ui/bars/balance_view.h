#pragma once

#include "career/balance.h"
#include "career/career_observer.h"
#include "engine/canvas/text.h"
#include "shell/canvas_key.h"

namespace pitchmoor {

/// The chip that shows one currency.
class BalanceUI : public Component {
public:
    BalanceUI(Node& node, BalanceType balanceType);

    BalanceType GetBalanceType() const { return _balanceType; }

private:
    void OnEnable() override;
    void Show(int amount);

    BalanceType _balanceType;
    Text* _balanceText = nullptr;
};

/// The currencies in the top bar. Which of them show depends on the screen.
class BalanceView : public Component, public ICareerObserver {
public:
    explicit BalanceView(Node& node);

    void AllOn() { ToggleBalance(true, true); }
    void AllOff() { ToggleBalance(false, false); }
    void GemOn() { ToggleBalance(false, true); }
    void ToggleBalance(bool salaryOn, bool gemOn);

private:
    void OnCreate() override { GemOn(); }
    void OnEnable() override;
    void OnCareerCreated() override { AllOn(); }
    void OnCareerLoaded() override { AllOn(); }
    void FollowScreen(CanvasKey key);

    Node* _salaryBalance = nullptr;
    Node* _gemBalance = nullptr;
};

}  // namespace pitchmoor
