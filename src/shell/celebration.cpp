/*
 * Shows one news story over a darkened screen. `ShowCelebration` fills in the paper while it is
 * hidden and starts `HoldAndClose`, which reveals it, waits and fades the backdrop out.
 * `IsRunning` is set at the start and cleared when that fade completes.
 */
#include "shell/celebration.h"

#include "engine/core/tween.h"
#include "shell/effects.h"
#include "shell/kit/sheet.h"
#include "shell/newspaper_object.h"

namespace pitchmoor {
namespace {

constexpr float kBlockerAlpha = 0.8f;
constexpr float kFadeSeconds = 0.2f;
// Matches `OnEnableSwirl`: 1.5 seconds in, 2 at rest and 1.5 out make 5. Change them together, or
// the paper is cut off or the empty backdrop lingers.
constexpr float kHoldSeconds = 5;
/// The paper swirls in from here and out to the other side.
constexpr float kOffstageX = -1500;

}  // namespace

Celebration::Celebration(Node& node) : Component(node) {
    Mount(node,
          Modal(Layer::Newspaper,
                Embed<NewspaperObject>().Shift(kOffstageX, 0).With<OnEnableSwirl>().Hidden().Ref(_newspaperObject))
              .Centered()
              .Ref(_backgroundBlocker));
}

void Celebration::ShowCelebration(NewsType newsType, const std::string& title, const std::string& subtitle) {
    IsRunning = true;
    // Hidden first, so that activating it in `HoldAndClose` triggers the swirl again even if a
    // paper is still up.
    _newspaperObject->GetNode().SetActive(false);
    _backgroundBlocker->SetShown(true);
    SetBlockerAlpha(0);
    Tween::Value(GetNode(), 0, kBlockerAlpha, kFadeSeconds, [this](float alpha) { SetBlockerAlpha(alpha); });
    _newspaperObject->SetNewspaper(newsType, title, subtitle);
    StartRoutine(HoldAndClose());
}

Routine Celebration::HoldAndClose() {
    _newspaperObject->GetNode().SetActive(true);
    co_await Seconds(kHoldSeconds);

    Tween::Value(GetNode(), kBlockerAlpha, 0, kFadeSeconds, [this](float alpha) {
        SetBlockerAlpha(alpha);
    }).OnComplete([this] {
        _newspaperObject->GetNode().SetActive(false);
        _backgroundBlocker->SetShown(false);
        IsRunning = false;
    });
}

void Celebration::SetBlockerAlpha(float alpha) {
    _backgroundBlocker->background = Theme::kScrim.WithAlpha(alpha);
}

}  // namespace pitchmoor
