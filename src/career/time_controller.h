#pragma once

#include <optional>

#include "competitions/career_position.h"
#include "competitions/playable_fixture_context.h"
#include "competitions/time_point.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "engine/math/vector.h"
#include "world/clock_events.h"

namespace pitchmoor {

/// The career's clock. It moves one time point at a time while the schedule engine simulates each, and stops where the
/// user has something to do. Without a running career it does not move.
class TimeController : public Component, public Singleton<TimeController>, public ClockEvents, public IClockPosition {
public:
    struct Settings {
        /// First and last week, both included.
        Vec2 _summerWindow{0, 0};
        Vec2 _winterWindow{0, 0};
        /// The season ends here even if fixtures remain.
        int _fallbackWeekLimit = 60;
        /// Real seconds that the overlay rests on each time point.
        float _advanceVisualBufferDuration = 0.2f;
        /// 0 or less for no limit.
        int _maxAutoAdvanceDaysBetweenStops = 14;
        bool _debugAdvanceWithoutStoppingForPlayerMatches = false;

        template <class Archive>
        void Fields(Archive& field) {
            field("_summerWindow", _summerWindow);
            field("_winterWindow", _winterWindow);
            field("_fallbackWeekLimit", _fallbackWeekLimit);
            field("_advanceVisualBufferDuration", _advanceVisualBufferDuration);
            field("_maxAutoAdvanceDaysBetweenStops", _maxAutoAdvanceDaysBetweenStops);
            field("_debugAdvanceWithoutStoppingForPlayerMatches", _debugAdvanceWithoutStoppingForPlayerMatches);
        }
    };
    struct SeasonWeek {
        int season = 0;
        int week = 0;

        bool operator==(const SeasonWeek&) const = default;
    };

    TimeController(Node& node, const Settings& settings) : Component(node), _settings(settings) {}

    // Now
    int GetSeason() const { return _currentSeason; }
    int GetWeek() const { return _now.week; }
    CalendarSlotType GetCurrentSlot() const { return _now.slot; }
    TimePoint GetCurrentTimePoint() const override { return _now; }
    SeasonWeek GetSeasonWeek() const { return {_currentSeason, _now.week}; }
    /// The user's unplayed fixture of this time point.
    std::optional<PlayableFixtureContext> GetCurrentPlayerFixture() const { return GetPlayerFixtureAt(_now); }
    /// Sets the clock and raises nothing.
    void LoadData(int season, int week, CalendarSlotType currentSlot = CalendarSlotType::Midweek);

    // Advancing. A request is ignored while another runs, and raises the weekly tick at most once.
    bool IsAdvancing() const { return _isAdvancing || _isAdvanceRequestActive; }
    /// The advance button: on to the user's next fixture or the next stop, or one time point with `simAllGames`.
    void Advance(bool simAllGames);
    /// `Advance(false)` without the test for retirement.
    void AdvanceWeek();
    void AdvanceToNextPlayerMatchWithoutPresentation();
    /// One time point on, after the user's fixture.
    void CallOnAdvance(bool simAllGames);
    /// Whether that step on from a fixture at this time point raises the weekly tick, which pays the salary. A later
    /// fixture of the same week is closed after the tick.
    static bool StepRaisesWeeklyTick(TimePoint fixtureTime);
    /// Simulates whole seasons without weekly ticks, up to the next award ceremony.
    void AdvanceSeason(int amountOfSeasons);
    void InitializeMatchday(bool simAllGames);
    void EndSeason();

    // Transfer windows
    bool IsTransferWindowWeek(int week) const;
    bool IsLastDayOfTransferWindow(int week, CalendarSlotType slot) const;
    /// These three raise `OnTransferWindowStatusChanged`, which may complete a pending transfer.
    bool CheckTransferWindow();
    SeasonWeek GetClosestTransferWindow();
    int GetWeeksTillTransferWindow();

    void LogRemainingScheduleState() const;

private:
    class Request;
    /// How a search for the user's next match is going.
    struct Search {
        bool showPresentation;
        bool overlayShown = false;
        bool matchReached = false;
    };

    int GetCurrentSeason() const override { return _currentSeason; }

    // Requests
    bool CanAdvance() const;
    void AdvanceFromButton(bool simAllGames);
    bool TryOpenPrematchForCurrentTime();
    bool TryAdvanceToImmediatePlayerMatchWithoutSimulating();
    Routine AdvanceToNextPlayerMatchCoroutine(bool showPresentation);
    Routine SeekNextPlayerMatch(Search& search);
    Routine ShowOverlay(std::optional<PlayableFixtureContext> target);
    Routine PresentStepTo(TimePoint next);
    Routine SimulateSingleAdvanceRequestCoroutine(std::optional<PlayableFixtureContext> excludeContext,
                                                  bool simAllGames);
    Routine AdvanceSeasonCoroutine(int amountOfSeasons);
    bool ShouldStopAutoAdvanceAtCurrentTime(int requestStartAbsoluteDay) const;
    bool HasReachedAutoAdvanceDayLimit(int requestStartAbsoluteDay) const;
    bool ShouldStopAutoAdvanceForAwardCeremony(TimePoint time) const;

    // Steps
    Routine SimulateAdvanceCoroutine(std::optional<PlayableFixtureContext> excludeContext, bool simAllGames,
                                     bool manageProcessingScreen);
    void FinishCurrentTimePoint();
    bool EndSeasonIfOver();
    /// Moves there without simulating. False when the match is no longer his on arrival.
    bool MoveToPlayerMatch(TimePoint time);
    void MoveCurrentTimePointTo(TimePoint time, bool simAllGames);
    bool TryConsumeAdvanceEvent();
    void TryHandleAwardCeremoniesForCurrentTime();
    void RemindOfLastContractYear();

    std::optional<PlayableFixtureContext> GetPlayerFixtureAt(TimePoint time) const;
    std::optional<PlayableFixtureContext> GetNextPlayerFixtureAfterCurrentTime() const;
    void OpenPrematch() const;

    Settings _settings;
    int _currentSeason = 1;
    TimePoint _now{0, CalendarSlotType::Midweek};
    /// The user's fixture that the clock last opened or moved to.
    std::optional<PlayableFixtureContext> _nextMatch;
    int _remainingAdvanceEventsForCurrentRequest = 0;
    bool _seasonEnded = false;
    bool _isAdvancing = false;
    bool _isAdvanceRequestActive = false;
    bool _savePendingForAdvanceRequest = false;
    bool _contractExtensionReminderSent = false;
};

}  // namespace pitchmoor
