/*
 * Announces an outcome on a coloured banner: `LookOf` picks the term, the number of remarks and
 * the ground, and a tween then carries the banner from left to right. The end of the sweep merely
 * leaves it off screen; it is hidden when the component is disabled.
 */
#include "match/views/highlight_outcome_notification.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "shell/kit/basics.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kOffScreenX = 1100;

/// Its remarks are the terms `<term>_1` and up.
struct Look {
    const char* term;
    int remarks;
    Color ground;
};

Look LookOf(HighlightOutcome outcome) {
    switch (outcome) {
        case HighlightOutcome::Goal: return {"ingame_goal", 6, kAccent};
        case HighlightOutcome::Assist: return {"ingame_assist", 4, kGem};
        case HighlightOutcome::Save: return {"ingame_save", 4, kGold};
        // With 0 remarks the second line stays empty.
        case HighlightOutcome::Foul: return {"ingame_foul", 0, kRaised};
        default: return {"ingame_lostpossession", 4, kRaised};
    }
}

/// Rushes in, all but stands still half-way, and rushes out.
float Linger(float t) {
    constexpr float kSharpness = 9;
    // The odd power keeps the sign, so t = 0 gives 0 and t = 1 gives 1, while t = 0.25 is already
    // at about 0.499.
    return 0.5f + 0.5f * std::pow(2 * t - 1, kSharpness);
}

}  // namespace

HighlightOutcomeNotification::HighlightOutcomeNotification(Node& node) : Component(node) {
    Mount(node,
          Lines(Label(_outcomeText, kScore.Centered().Lines(1, 0.5f)), Label(_subText, kStrong.Centered().Lines(2)))
              .Padding({kMargin, kGap, kMargin, kCardPadding})
              .SelfY(Align::Center)
              .Hidden()
              .Ref(_banner));
}

void HighlightOutcomeNotification::ShowNotification(HighlightOutcome outcome, float duration) {
    const Look look = LookOf(outcome);
    _outcomeText->SetText(Term(look.term));
    // The draw starts at 0 but the terms count from `_1`, hence the 1 added.
    _subText->SetText(look.remarks > 0 ? Term(fmt::format("{}_{}", look.term, 1 + Random::Range(0, look.remarks)))
                                       : Words());
    _outcomeText->color = _subText->color = TextOn(look.ground);
    _banner->background = look.ground;
    _banner->SetShown(true);

    // A sweep still under way would go on moving the same node.
    _sweep.Cancel();
    _banner->GetNode().localPosition.x = -kOffScreenX;
    _sweep = Tween::MoveX(_banner->GetNode(), kOffScreenX, duration).SetEase(Linger);
}

void HighlightOutcomeNotification::OnDisable() {
    _banner->SetShown(false);
}

}  // namespace pitchmoor
