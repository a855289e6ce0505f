/*
 * Slides a panel with a caption and the calendar strip into place while the scrim behind it fades.
 * Showing, hiding and fading all go through the Transition coroutine, which starts from the
 * position and alpha now on screen, so an interrupted move goes on without a jump. Calendar calls
 * are passed straight to the embedded strip.
 */
#include "ui/overlay/processing_screen.h"

#include "shell/effects.h"
#include "shell/kit/sheet.h"
#include "ui/overlay/calendar_strip.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kSlideDuration = 0.55f;
constexpr Vec2 kShownPosition{0, 0};
constexpr Vec2 kHiddenPosition{0, 900};
constexpr float kBallDegreesPerSecond = -240;

// Gives the share of a duration that has passed: 0.11 s of a 0.55 s slide is 0.2. A duration of 0
// counts as finished, which avoids dividing by zero.
float Fraction(float elapsed, float duration) {
    return duration > 0 ? elapsed / duration : 1;
}

}  // namespace

ProcessingScreen::ProcessingScreen(Node& node) : Component(node) {
    Element panel = Card(Line(Icon("sports_soccer", kAccent).With<TurningAnimation>(kBallDegreesPerSecond),
                              Label(_processingText, kHeading.OneLine())),
                         Embed<SimmingCalendarContentWidget>().Ref(_calendarWidget));
    Mount(node, Modal(Layer::Processing, std::move(panel).Gap(0).Fill(kBar).Ref(_contentRoot))
                    .AlignY(Align::Start)
                    .Padding({kMargin, kTouchSize + kMargin})
                    .Ref(_backgroundToFade));
    // These are the values that HideImmediate also sets, so the first Show has the whole slide and
    // fade ahead of it.
    SetBackgroundAlpha(0);
    SetContentPosition(kHiddenPosition);
}

void ProcessingScreen::Show(const std::string& text, float targetAlpha, float fadeDuration) {
    Open();
    UpdateProcessingText(text);
    // The handle is kept so that a later call can stop this run before another one writes the same
    // position and alpha.
    _transitionRoutine = StartRoutine(Transition(kShownPosition, targetAlpha, fadeDuration, kSlideDuration));
}

Routine ProcessingScreen::ShowAsync(std::string text, float targetAlpha, float fadeDuration) {
    Open();
    UpdateProcessingText(text);
    // Awaited directly, so the caller goes on only when the panel is in place. _transitionRoutine
    // does not track this run.
    co_await Transition(kShownPosition, targetAlpha, fadeDuration, kSlideDuration);
}

Routine ProcessingScreen::HideAsync(float fadeDuration) {
    if (!IsShowing()) co_return;
    _transitionRoutine.Stop();
    co_await Transition(kHiddenPosition, 0, fadeDuration, kSlideDuration);
    // Comes after the slide, because it clears the calendar and hides the scrim, and both have to
    // stay visible until the panel is gone.
    HideImmediate();
}

void ProcessingScreen::HideImmediate() {
    _transitionRoutine.Stop();
    SetContentPosition(kHiddenPosition);
    SetBackgroundAlpha(0);
    ClearCalendar();
    _backgroundToFade->SetShown(false);
}

void ProcessingScreen::SmoothBackgroundAlpha(float targetAlpha, float duration) {
    Open();
    // The current position is also the end position, so the panel rests, and the slide duration of
    // 0 leaves the length to the fade.
    _transitionRoutine = StartRoutine(Transition(_contentRoot->localPosition, targetAlpha, duration, 0));
}

void ProcessingScreen::ConfigureCalendar(TimePoint now, int playerClubId, int playerNationalityId,
                                         const std::optional<PlayableFixtureContext>& targetFixture) {
    _calendarWidget->Prepare(now, playerClubId, playerNationalityId, targetFixture);
}

Routine ProcessingScreen::AnimateCalendarAdvanceAsync(TimePoint target) {
    return _calendarWidget->AnimateToTimePointAsync(target);
}

void ProcessingScreen::ClearCalendar() {
    _calendarWidget->ClearWidget();
}

void ProcessingScreen::SetBackgroundAlpha(float alpha) {
    _backgroundToFade->background = kScrim.WithAlpha(alpha);
}

void ProcessingScreen::Open() {
    _transitionRoutine.Stop();
    _backgroundToFade->SetShown(true);
}

Routine ProcessingScreen::Transition(Vec2 position, float alpha, float fadeDuration, float slideDuration) {
    const Vec2 startPosition = _contentRoot->localPosition;
    const float startAlpha = _backgroundToFade->background.from.a;
    // Runs for the longer of the two durations: a 0.2 s fade with a 0.55 s slide takes 0.55 s. If
    // both are 0 the loop is skipped and the end values are set without waiting for a frame.
    for (float elapsed = 0; elapsed < std::fmax(fadeDuration, slideDuration);) {
        elapsed += Time::RealDeltaTime();
        SetContentPosition(Lerp(startPosition, position, Ease::SmoothStep(Fraction(elapsed, slideDuration))));
        SetBackgroundAlpha(Lerp(startAlpha, alpha, Fraction(elapsed, fadeDuration)));
        co_await NextFrame();
    }
    // Sets the exact end values, since the last frame rarely falls on the end of the duration.
    SetContentPosition(position);
    SetBackgroundAlpha(alpha);
}

}  // namespace pitchmoor
