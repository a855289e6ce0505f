/*
 * Moves the clock forward in steps of one time point. The public calls refuse to start without a
 * user or while a request runs, then open the prematch screen or start a routine. A step finishes
 * what is left at the present point, simulates the next one, moves there and checks whether the
 * season is over. The search for the user's next match repeats such steps, but moves on to his
 * matchday without simulating it. A `Request` around a step or a search allows one weekly tick and
 * holds back the save until it closes.
 */
#include <algorithm>
#include <utility>

#include "career/advance_interfaces.h"
#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "career/save/save_manager.h"
#include "career/time_controller.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace pitchmoor {
namespace {

// Bounds the loops below, should the schedule never reach a stop.
constexpr int kMaxPasses = 5000;
constexpr int kDaysPerWeek = 7;
constexpr int kDaysToMidweek = 3;

// Week 2 has its weekend on day 14 and its midweek on day 17; the weekend of week 3 is day 21. The
// weekend therefore comes first within a week.
int GetAbsoluteDay(TimePoint time) {
    return time.week * kDaysPerWeek + (time.slot == CalendarSlotType::Weekend ? 0 : kDaysToMidweek);
}

TimePoint GetNextTimePoint(TimePoint time) {
    if (time.slot == CalendarSlotType::Weekend) return {time.week, CalendarSlotType::Midweek};
    return {time.week + 1, CalendarSlotType::Weekend};
}

// Callers must know that the instance exists, from `FindUser` or `HasScheduleOrWarn`.
ScheduleGeneratorV2& Schedule() {
    return *ScheduleGeneratorV2::Instance;
}

bool HasScheduleOrWarn() {
    if (!ScheduleGeneratorV2::Instance) Log::Warning("TimeController: No ScheduleGeneratorV2 instance.");
    return ScheduleGeneratorV2::Instance != nullptr;
}

/// Null unless there is a career, and a schedule to play it in.
const Player* FindUser() {
    // Asked again after each wait that matters, since the career can end while a routine is
    // suspended.
    const GameManager* career = GameManager::Instance;
    return ScheduleGeneratorV2::Instance && career && career->IsCareerRunning() ? career->GetMyPlayer() : nullptr;
}

ICalendarOverlay* FindOverlay() {
    return Scene::Find<ICalendarOverlay>(Inactive::Include);
}

bool IsCeremonyUnderWay() {
    const auto* ceremonies = Scene::Find<IAwardCeremonies>(Inactive::Include);
    return ceremonies && ceremonies->IsCeremonyUnderWay();
}

void SaveSoon() {
    if (SaveManager::Instance) SaveManager::Instance->StartDelayedSave();
}

/// Keeps a flag set for as long as it lives, however its routine ends.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    // Clears the flag rather than restoring its former value, so two of these must not overlap on
    // one flag.
    ~ScopedFlag() { _flag = false; }

private:
    bool& _flag;
};

}  // namespace

/// One advance request, with its budget of one weekly tick. It closes even when its routine is stopped.
class TimeController::Request {
public:
    explicit Request(TimeController& clock) : _clock(clock), _active(clock._isAdvanceRequestActive) {
        _clock._remainingAdvanceEventsForCurrentRequest = 1;
    }
    // This body runs before `_active` is destroyed, so the request still counts as active while
    // the save is being scheduled. With the budget back at 0, steps outside a request raise no
    // tick.
    ~Request() {
        _clock._remainingAdvanceEventsForCurrentRequest = 0;
        if (std::exchange(_clock._savePendingForAdvanceRequest, false)) SaveSoon();
    }

private:
    TimeController& _clock;
    ScopedFlag _active;
};

bool TimeController::CanAdvance() const {
    return !IsAdvancing() && FindUser();
}

void TimeController::Advance(bool simAllGames) {
    if (!CanAdvance()) return;
    // With a retirement age of 35 he still plays at 35; the screen comes at 36.
    if (FindUser()->GetAge() > MiscSettings::Instance->RetirementAge) {
        OpenScreen(CanvasKey::Retirement);
    } else {
        AdvanceFromButton(simAllGames);
    }
}

void TimeController::AdvanceWeek() {
    if (HasScheduleOrWarn() && CanAdvance()) AdvanceFromButton(/*simAllGames=*/false);
}

void TimeController::AdvanceFromButton(bool simAllGames) {
    if (simAllGames || _settings._debugAdvanceWithoutStoppingForPlayerMatches) {
        // No fixture is excluded, so the user's own match is simulated with the rest.
        StartRoutine(SimulateSingleAdvanceRequestCoroutine(std::nullopt, /*simAllGames=*/true));
    } else if (!TryOpenPrematchForCurrentTime()) {
        StartRoutine(AdvanceToNextPlayerMatchCoroutine(/*showPresentation=*/true));
    }
}

void TimeController::AdvanceToNextPlayerMatchWithoutPresentation() {
    if (!CanAdvance() || TryOpenPrematchForCurrentTime()) return;
    StartRoutine(AdvanceToNextPlayerMatchCoroutine(/*showPresentation=*/false));
}

void TimeController::CallOnAdvance(bool simAllGames) {
    if (!CanAdvance()) return;
    simAllGames = simAllGames || _settings._debugAdvanceWithoutStoppingForPlayerMatches;
    if (!simAllGames && TryAdvanceToImmediatePlayerMatchWithoutSimulating()) return;
    // The routine takes its own copy of `_nextMatch`, which may change while it runs.
    StartRoutine(SimulateSingleAdvanceRequestCoroutine(_nextMatch, simAllGames));
}

// A fixture at the weekend of week 5 steps to the midweek of week 5, which ticks. One at that
// midweek steps to the weekend of week 6, which does not.
bool TimeController::StepRaisesWeeklyTick(TimePoint fixtureTime) {
    return GetNextTimePoint(fixtureTime).slot == CalendarSlotType::Midweek;
}

void TimeController::AdvanceSeason(int amountOfSeasons) {
    // Zero or a negative count still plays one season.
    if (!_isAdvancing && FindUser()) StartRoutine(AdvanceSeasonCoroutine(std::max(1, amountOfSeasons)));
}

void TimeController::InitializeMatchday(bool simAllGames) {
    if (!CanAdvance()) return;
    if (simAllGames) {
        // Runs without a `Request`, so the tick budget is 0 and this step raises none.
        StartRoutine(SimulateAdvanceCoroutine(std::nullopt, /*simAllGames=*/true, /*manageProcessingScreen=*/true));
    } else {
        // Looks one time point ahead but leaves the clock where it is.
        _nextMatch = GetPlayerFixtureAt(GetNextTimePoint(_now));
        OpenPrematch();
    }
}

bool TimeController::TryOpenPrematchForCurrentTime() {
    auto fixture = GetCurrentPlayerFixture();
    if (!fixture) return false;
    // Has to be set first, because `OpenPrematch` passes it to the screen.
    _nextMatch = std::move(fixture);
    OpenPrematch();
    return true;
}

bool TimeController::TryAdvanceToImmediatePlayerMatchWithoutSimulating() {
    // Done before the clock leaves this point, or fixtures still waiting here would be left
    // behind.
    FinishCurrentTimePoint();
    const TimePoint next = GetNextTimePoint(_now);
    if (!GetPlayerFixtureAt(next)) return false;

    const Request request(*this);
    MoveToPlayerMatch(next);
    // True even if the match was gone on arrival: the clock has moved, and the caller must not
    // take a second step.
    return true;
}

bool TimeController::MoveToPlayerMatch(TimePoint time) {
    MoveCurrentTimePointTo(time, /*simAllGames=*/false);
    // Only a mark. The enclosing request schedules the save when it closes, once for however many
    // steps it took.
    _savePendingForAdvanceRequest = true;
    // Asked anew, since a transfer may have completed on the way.
    _nextMatch = GetCurrentPlayerFixture();
    return _nextMatch.has_value();
}

Routine TimeController::AdvanceToNextPlayerMatchCoroutine(bool showPresentation) {
    // The search reports back through this object, which stays alive because this routine awaits
    // it. The request inside has closed by the time the overlay is hidden, whichever way the
    // search ended.
    Search search{.showPresentation = showPresentation};
    co_await SeekNextPlayerMatch(search);
    if (search.overlayShown) co_await Schedule().HideProcessingScreenAsync();
    // After a ceremony, the next press finds the fixture.
    if (search.matchReached && !IsCeremonyUnderWay()) OpenPrematch();
}

Routine TimeController::SeekNextPlayerMatch(Search& search) {
    const Request request(*this);
    const int startSeason = _currentSeason;
    const int startDay = GetAbsoluteDay(_now);

    for (int pass = 0; pass < kMaxPasses; ++pass) {
        FinishCurrentTimePoint();
        // Deferred competitions may still add fixtures, so they are generated before the season is
        // judged to be over.
        if (!Schedule().HasAnyUnplayedFixtures()) {
            Schedule().EnsureDeferredCompetitionsGenerated();
            if (EndSeasonIfOver()) co_return;
        }
        // Looked up on every pass, since his club may have changed during the last one.
        const auto fixture = GetNextPlayerFixtureAfterCurrentTime();
        const TimePoint next = GetNextTimePoint(_now);

        if (search.showPresentation) {
            if (!std::exchange(search.overlayShown, true)) co_await ShowOverlay(fixture);
            co_await PresentStepTo(next);
        }
        // From the weekend of week 4 with a match at the weekend of week 5, the first pass
        // simulates the midweek of week 4 and the second moves to the match, leaving it unplayed.
        if (fixture && fixture->GetTimePoint() == next) {
            search.matchReached = MoveToPlayerMatch(next);
        } else {
            co_await SimulateAdvanceCoroutine(std::nullopt, /*simAllGames=*/true, /*manageProcessingScreen=*/false);
        }
        // A new season means that the step ended the old one, and the clock is back at week 0.
        if (search.matchReached || _currentSeason != startSeason || !FindUser()) co_return;
        if (ShouldStopAutoAdvanceAtCurrentTime(startDay)) co_return;
    }
    Log::Warning("TimeController: AdvanceToNextPlayerMatchCoroutine hit safety limit.");
}

Routine TimeController::ShowOverlay(std::optional<PlayableFixtureContext> target) {
    if (ICalendarOverlay* overlay = FindOverlay()) {
        overlay->ConfigureCalendar(_now, FindUser()->GetCurrentClubID(), FindUser()->GetNationalityID(), target);
        co_await overlay->ShowAsync(Localization::Translate("Advancing..."));
    } else {
        Schedule().ShowProcessingScreen();
        // Gives the processing screen a frame to appear before the work begins.
        co_await NextFrame();
    }
}

Routine TimeController::PresentStepTo(TimePoint next) {
    if (ICalendarOverlay* overlay = FindOverlay()) co_await overlay->AnimateCalendarAdvanceAsync(next);
    if (_settings._advanceVisualBufferDuration > 0) co_await RealSeconds(_settings._advanceVisualBufferDuration);
}

Routine TimeController::SimulateSingleAdvanceRequestCoroutine(std::optional<PlayableFixtureContext> excludeContext,
                                                              bool simAllGames) {
    // Lives in the routine's frame, so the budget and the held save last until the step is done.
    const Request request(*this);
    co_await SimulateAdvanceCoroutine(excludeContext, simAllGames, /*manageProcessingScreen=*/true);
}

Routine TimeController::AdvanceSeasonCoroutine(int amountOfSeasons) {
    const int targetSeason = SaturatingAdd(_currentSeason, amountOfSeasons);
    // A step returns at once while another is running. Waiting first keeps passes from being used
    // up without any movement.
    for (int pass = 0; pass < kMaxPasses && _currentSeason < targetSeason; ++pass) {
        while (_isAdvancing) co_await NextFrame();
        if (!Schedule().HasAnyUnplayedFixtures()) {
            Log::Warning("TimeController: AdvanceSeason stopped because no unplayed fixtures remain.");
            co_return;
        }
        co_await SimulateAdvanceCoroutine(std::nullopt, /*simAllGames=*/true, /*manageProcessingScreen=*/true);
        if (ShouldStopAutoAdvanceForAwardCeremony(_now)) co_return;
    }
}

Routine TimeController::SimulateAdvanceCoroutine(std::optional<PlayableFixtureContext> excludeContext, bool simAllGames,
                                                 bool manageProcessingScreen) {
    if (_isAdvancing || !FindUser()) co_return;
    // Set after the test above, so a second call that returns there does not clear the flag of the
    // first.
    const ScopedFlag advancing(_isAdvancing);
    FinishCurrentTimePoint();

    // The next point is simulated while `_now` still shows the old one; the clock follows once the
    // results are in.
    const TimePoint next = GetNextTimePoint(_now);
    co_await Schedule().SimulateUnplayedFixturesForSlotAsync(next.week, next.slot, excludeContext,
                                                             manageProcessingScreen);
    if (!FindUser()) co_return;  // He retired while the overlay was closing.
    MoveCurrentTimePointTo(next, simAllGames);
    Schedule().EnsureDeferredCompetitionsGenerated();
    // `EndSeason` saves by itself, so no save is marked on this path.
    if (EndSeasonIfOver()) co_return;

    Schedule().LogFixtureProgress();
    _savePendingForAdvanceRequest = true;
}

/// The clock stops short of simulating the user's matchday. If he then has no match, nobody else would play it.
void TimeController::FinishCurrentTimePoint() {
    const auto isWaiting = [](const auto& context) { return context.GetFixture().IsReadyToPlay(); };
    // A point with nothing waiting is left alone, so callers may run this before every step.
    if (std::ranges::any_of(Schedule().GetFixturesForSlot(_now.week, _now.slot), isWaiting)) {
        Schedule().SimulateUnplayedFixturesForSlot(_now.week, _now.slot);
    }
}

bool TimeController::EndSeasonIfOver() {
    const bool over = !Schedule().HasAnyUnplayedFixtures() || _now.week >= _settings._fallbackWeekLimit;
    // Afterwards the clock stands in the next season, so callers must not go on with a time point
    // worked out before.
    if (over) EndSeason();
    return over;
}

// Asked only after a step. A request that starts on a stop, such as the last day of a window,
// therefore gets away from it.
bool TimeController::ShouldStopAutoAdvanceAtCurrentTime(int requestStartAbsoluteDay) const {
    return HasReachedAutoAdvanceDayLimit(requestStartAbsoluteDay) || IsLastDayOfTransferWindow(_now.week, _now.slot) ||
           ShouldStopAutoAdvanceForAwardCeremony(_now);
}

bool TimeController::HasReachedAutoAdvanceDayLimit(int requestStartAbsoluteDay) const {
    const int limit = _settings._maxAutoAdvanceDaysBetweenStops;
    // With a limit of 14, a request from the midweek of week 3 (day 24) stops at the midweek of
    // week 5 (day 38).
    return limit > 0 && GetAbsoluteDay(_now) - requestStartAbsoluteDay >= limit;
}

bool TimeController::ShouldStopAutoAdvanceForAwardCeremony(TimePoint time) const {
    const auto* ceremonies = Scene::Find<IAwardCeremonies>(Inactive::Include);
    // Midweek only, because that is when `MoveCurrentTimePointTo` handles ceremonies.
    return time.slot == CalendarSlotType::Midweek && ceremonies && ceremonies->ShouldStopAutoAdvanceForWeek(time.week);
}

std::optional<PlayableFixtureContext> TimeController::GetPlayerFixtureAt(TimePoint time) const {
    const Player* user = FindUser();
    if (!user) return std::nullopt;
    return Schedule().GetNextFixtureForPlayer(user->GetCurrentClubID(), user->GetNationalityID(), time.week, time.slot);
}

std::optional<PlayableFixtureContext> TimeController::GetNextPlayerFixtureAfterCurrentTime() const {
    const Player* user = FindUser();
    if (!user) return std::nullopt;
    // Relies on the fixtures coming in order of time, as the first that fits is taken. A match at
    // the present point does not count.
    for (const auto& context : Schedule().GetFixturesForTeam(user->GetCurrentClubID(), user->GetNationalityID())) {
        if (context.GetFixture().IsReadyToPlay() && context.GetTimePoint() > _now) return context;
    }
    return std::nullopt;
}

void TimeController::OpenPrematch() const {
    OpenScreen(CanvasKey::Prematch, _nextMatch ? ScreenData(*_nextMatch) : ScreenData());
}

void TimeController::LogRemainingScheduleState() const {
    if (!HasScheduleOrWarn()) return;
    Log::Info("TimeController Debug | Season={} | Week={} | Slot={} | Played={}/{}", _currentSeason, _now.week,
              NameOf(_now.slot), Schedule().GetPlayedFixtureCount(), Schedule().GetTotalFixtureCount());
    Schedule().LogFixtureProgress();
}

}  // namespace pitchmoor
