/*
 * Declares a singleton overlay that serves two interfaces, one for the panel with its caption and
 * one for the calendar on it. The constructor's layout fills the widget pointers that the methods
 * then use. Hiding the panel also clears the calendar.
 */
#pragma once

#include "career/advance_interfaces.h"
#include "competitions/processing_overlay.h"
#include "engine/canvas/text.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

// A forward declaration is enough for the pointer member and spares users of this header the
// strip's own includes.
class SimmingCalendarContentWidget;

/// Covers the screen while time passes. The clock and the schedule engine drive it; it runs on real time.
class ProcessingScreen : public Component,
                         public Singleton<ProcessingScreen>,
                         public IProcessingOverlay,
                         public ICalendarOverlay {
public:
    static constexpr float kVisibleBackgroundAlpha = 0.8f;
    static constexpr float kDefaultFadeDuration = 0.2f;

    explicit ProcessingScreen(Node& node);

    // The scrim's shown flag is the record of this state. Open sets it before a fade begins and
    // HideImmediate clears it after the fade has ended, so the result is true during both
    // transitions.
    bool IsShowing() const override { return _backgroundToFade->IsShown(); }
    void Show(const std::string& text, float targetAlpha = kVisibleBackgroundAlpha,
              float fadeDuration = kDefaultFadeDuration) override;
    Routine ShowAsync(std::string text) override {
        return ShowAsync(std::move(text), kVisibleBackgroundAlpha, kDefaultFadeDuration);
    }
    // Has no default arguments, because with them a call with the text alone would be ambiguous
    // between the two overloads.
    Routine ShowAsync(std::string text, float targetAlpha, float fadeDuration);
    Routine HideAsync(float fadeDuration = kDefaultFadeDuration) override;
    void HideImmediate() override;
    /// Fades the background and leaves the panel where it is.
    void SmoothBackgroundAlpha(float targetAlpha, float duration);

    void ConfigureCalendar(TimePoint now, int playerClubId, int playerNationalityId,
                           const std::optional<PlayableFixtureContext>& targetFixture) override;
    Routine AnimateCalendarAdvanceAsync(TimePoint target) override;
    void ClearCalendar();

    void UpdateProcessingText(const std::string& text) { _processingText->SetText(text); }
    void SetBackgroundAlpha(float alpha);
    void SetContentPosition(Vec2 position) { _contentRoot->localPosition = position; }

private:
    void Open();
    Routine Transition(Vec2 position, float alpha, float fadeDuration, float slideDuration);

    Widget* _backgroundToFade = nullptr;
    Node* _contentRoot = nullptr;
    Text* _processingText = nullptr;
    SimmingCalendarContentWidget* _calendarWidget = nullptr;
    // Holds the run started by Show or SmoothBackgroundAlpha; the awaited transitions of ShowAsync
    // and HideAsync are not kept here.
    RoutineHandle _transitionRoutine;
};

}  // namespace pitchmoor
