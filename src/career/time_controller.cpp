/*
 * Keeps the clock's position and does the work that a change of position brings. Arriving at a
 * midweek may raise the weekly tick, then checks the transfer window, then the award ceremonies.
 * The end of a season moves the clock first and afterwards tells listeners, builds the new
 * schedule and saves. Questions about the closest window go through the same check, so asking them
 * raises its event too.
 */
#include "career/time_controller.h"

#include <exception>

#include "career/advance_interfaces.h"
#include "career/announcements.h"
#include "career/career_observer.h"
#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "services/attribution/attribution_manager.h"

namespace pitchmoor {
namespace {

bool Contains(Vec2 window, int week) {
    return window.x <= static_cast<float>(week) && static_cast<float>(week) <= window.y;
}

void OpenSeasonReview() {
    // An exception that got out would leave `_seasonEnded` set, and every later `EndSeason` would
    // return at once.
    try {
        OpenScreen(CanvasKey::EndSeasonReview);
    } catch (const std::exception& error) {
        Log::Error("TimeController: {}", error.what());
    }
}

}  // namespace

void TimeController::LoadData(int season, int week, CalendarSlotType currentSlot) {
    _currentSeason = season;
    _now = {week, currentSlot};
    // The remembered fixture belongs to the old position.
    _nextMatch.reset();
}

void TimeController::MoveCurrentTimePointTo(TimePoint time, bool simAllGames) {
    // Compared before `_now` is overwritten. Moving to the midweek where the clock already stands
    // repeats none of the weekly work.
    const bool arrivesAtMidweek = time.slot == CalendarSlotType::Midweek && time != _now;
    _now = time;
    GameManager::Instance->RestorePlannedPlayingTime();
    if (!arrivesAtMidweek) return;

    // Only the tick is rationed. A request that passes three midweeks raises it once but checks
    // window and ceremonies three times.
    if (TryConsumeAdvanceEvent()) OnAdvance.Raise(_currentSeason, _now.week, simAllGames);
    CheckTransferWindow();
    TryHandleAwardCeremoniesForCurrentTime();
}

bool TimeController::TryConsumeAdvanceEvent() {
    if (_remainingAdvanceEventsForCurrentRequest <= 0) return false;
    --_remainingAdvanceEventsForCurrentRequest;
    return true;
}

void TimeController::TryHandleAwardCeremoniesForCurrentTime() {
    if (auto* ceremonies = Scene::Find<IAwardCeremonies>(Inactive::Include)) {
        ceremonies->TryHandleCeremoniesForWeek(_currentSeason, _now.week);
    }
}

void TimeController::EndSeason() {
    // Keeps a listener called from below from ending the season a second time.
    if (_seasonEnded) return;
    _seasonEnded = true;
    Log::Info("All games have been played");
    ScheduleGeneratorV2* schedule = ScheduleGeneratorV2::Instance;
    if (schedule) {
        schedule->LogSeasonTournamentWinners();
        schedule->LogSeasonQualificationAllocations();
    }

    // From here on `_currentSeason` is the new season, hence the `- 1` below. The slot defaults to
    // midweek.
    LoadData(_currentSeason + 1, /*week=*/0);
    GameManager::Instance->RestorePlannedPlayingTime();
    const bool canSave = SaveManager::Instance->GetCanSave();
    AttributionManager::TrackSeasonCompleted(_currentSeason - 1);
    OnSeasonEnded.Raise(canSave);
    if (schedule) {
        schedule->BeginNewSeason();
        GameManager::Instance->UpdateLeagueTierOfNewSeason();
    }
    // Told only once the new schedule and league tier are in place.
    for (ICareerObserver* observer : CareerObservers()) observer->OnSeasonSettled();

    SaveManager::Instance->SaveData(/*showNotification=*/true);
    // The registry's retirements and intake follow a frame later.
    SaveManager::Instance->SaveNextFrame();
    OpenSeasonReview();
    if (auto* overlay = Scene::Find<ICalendarOverlay>(Inactive::Include)) overlay->HideImmediate();
    _seasonEnded = false;
    // `LoadData` raises nothing, so the window status of the new week 0 is announced here.
    CheckTransferWindow();
    // The old season's schedule and the work of building the new one leave much freed memory behind.
    Application::ReleaseFreeMemory();
}

bool TimeController::IsTransferWindowWeek(int week) const {
    return Contains(_settings._summerWindow, week) || Contains(_settings._winterWindow, week);
}

// For a window that ends in week 8, true at the midweek of week 8 but not at its weekend.
bool TimeController::IsLastDayOfTransferWindow(int week, CalendarSlotType slot) const {
    return slot == CalendarSlotType::Midweek &&
           (week == RoundHalfEven(_settings._summerWindow.y) || week == RoundHalfEven(_settings._winterWindow.y));
}

bool TimeController::CheckTransferWindow() {
    const bool open = IsTransferWindowWeek(_now.week);
    OnTransferWindowStatusChanged.Raise(open);
    if (open) {
        // Each open window allows one more reminder after it closes.
        _contractExtensionReminderSent = false;
    } else {
        RemindOfLastContractYear();
    }
    return open;
}

void TimeController::RemindOfLastContractYear() {
    const GameManager* career = GameManager::Instance;
    if (_contractExtensionReminderSent || !career || !career->GetMyPlayer()) return;
    if (career->GetContract().GetYearsOnContract() != 1) return;

    AnnounceInNewspaper(NewsType::lastyearcontract, "newspaper_lastyearcontract_title",
                        "newspaper_lastyearcontract_subtitle");
    _contractExtensionReminderSent = true;
}

// With a winter window from week 20, a closed week 10 gives week 20 of this season, and a closed
// week 30 gives week 0 of the next.
TimeController::SeasonWeek TimeController::GetClosestTransferWindow() {
    if (CheckTransferWindow()) return GetSeasonWeek();
    const float winter = _settings._winterWindow.x;
    if (winter > static_cast<float>(_now.week)) return {_currentSeason, FloorToInt(winter)};
    return {_currentSeason + 1, 0};
}

int TimeController::GetWeeksTillTransferWindow() {
    if (CheckTransferWindow()) return 0;
    const float weeksTillWinter = _settings._winterWindow.x - static_cast<float>(_now.week);
    if (weeksTillWinter > 0) return FloorToInt(weeksTillWinter);
    // Past winter it counts to the end of the schedule: 15 in week 30 if the last scheduled week
    // is 45.
    return (ScheduleGeneratorV2::Instance ? ScheduleGeneratorV2::Instance->GetLastScheduledWeek() : 0) - _now.week;
}

}  // namespace pitchmoor
