#pragma once

#include "career/match_events.h"
#include "engine/core/singleton.h"
#include "engine/core/tween.h"

namespace pitchmoor {

class Text;
class Widget;

/// The banner that sweeps across the pitch to say how a moment ended.
class HighlightOutcomeNotification : public Component, public Singleton<HighlightOutcomeNotification> {
public:
    explicit HighlightOutcomeNotification(Node& node);

    void ShowNotification(HighlightOutcome outcome, float duration);

private:
    void OnDisable() override;

    Widget* _banner = nullptr;
    Text* _outcomeText = nullptr;
    Text* _subText = nullptr;
    Tween _sweep;
};

}  // namespace pitchmoor
