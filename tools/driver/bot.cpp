/*
 * Plays a running career through the driver, one small move at a time, and gathers a report of it.
 * PlaySeasons resets the report, subscribes to the season and match events, and hands its stop
 * condition to PlayUntil. That loop calls Move, which answers pop-ups first and then chooses a tap
 * by the name of the current screen. Longer paths take several moves, with the screen read afresh
 * for each. A career must already be running, and ContinueCareer loads one from the title screen.
 */
#include "driver/bot.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "competitions/schedule_generator_v2.h"
#include "driver/season_report.h"
#include "engine/core/scene.h"
#include "match/highlight_list.h"
#include "world/people/player.h"
#include "world/trophy.h"

namespace pitchmoor {
namespace {

// Waited when a move finds nothing to do, and once more after the last season.
constexpr double kPauseSeconds = 0.25;
constexpr double kLongestBannerSeconds = 10;
/// Longer than any match lasts.
constexpr double kPatienceSeconds = 1800;

std::pair<int, TimePoint> CareerTime() {
    return {TimeController::Instance->GetSeason(), TimeController::Instance->GetCurrentTimePoint()};
}

/// Adds those of the match that has just been played.
void CountMoments(MomentCounts& moments) {
    const HighlightList& highlights = *Scene::Find<HighlightList>();
    moments.goal += highlights.Count(HighlightOutcome::Goal);
    moments.assist += highlights.Count(HighlightOutcome::Assist);
    moments.save += highlights.Count(HighlightOutcome::Save);
    moments.lost += highlights.Count(HighlightOutcome::None);
}

// Kinds that were not won have no entry, and trophies that are no personal prize are left out.
std::map<PersonalPrize, int> CountPrizes(const std::vector<Trophy>& cabinet) {
    std::map<PersonalPrize, int> prizes;
    for (const Trophy& trophy : cabinet) {
        if (trophy.GetPersonalPrize() != PersonalPrize::None) ++prizes[trophy.GetPersonalPrize()];
    }
    return prizes;
}

/// Times the driver's steps for as long as it lives.
struct StepTimer {
    // Keeps a reference to times, which must outlive the timer, and takes the place of any
    // callback set before.
    StepTimer(Driver& driver, StepTimes& times) : driver(driver) {
        driver.onStepTimed = [&times](double milliseconds) { times.Add(milliseconds); };
    }
    // Also runs when a DriverError ends the run, so the driver is not left with a callback into
    // the report.
    ~StepTimer() { driver.onStepTimed = nullptr; }

    Driver& driver;
};

}  // namespace

void ContinueCareer(Driver& driver) {
    // The wait can end without the title screen, so the screen is checked again before tapping.
    driver.WaitUntil([&] { return driver.GetScreen() == "MAIN_MENU"; }, 1);
    if (driver.GetScreen() != "MAIN_MENU")
        throw DriverError(fmt::format("{} is not the title screen.", driver.GetScreen()));
    driver.TapWhenReady("continue", 1);
    if (!GameManager::Instance->IsCareerRunning()) throw DriverError("No career was loaded.");
}

Bot::Report Bot::PlaySeasons(int seasons, const std::string& reportFile) {
    if (!GameManager::Instance->IsCareerRunning())
        throw DriverError(fmt::format("No career is running on {}.", _driver.GetScreen()));
    std::ofstream file;
    if (!reportFile.empty()) file.open(reportFile, std::ios::app);
    // Without a name the stream was never opened and still tests as good, so only a failed open
    // throws.
    if (!file) throw DriverError(fmt::format("Cannot write '{}'.", reportFile));

    _report = {};
    const StepTimer timer(_driver, _report.stepMs);
    // Read while the career runs: a retirement ends it, and with it the cabinet.
    const std::map<PersonalPrize, int> prizesBefore = CountPrizes(GameManager::Instance->GetTrophyCabinet());
    // Recounts the cabinet and takes off what was there before the run: 2 before and 3 now leaves
    // 1. Without a career it returns early, so the last figures stay in the report after a
    // retirement.
    const auto followPlayer = [&] {
        const GameManager& career = *GameManager::Instance;
        if (!career.IsCareerRunning() || !career.GetMyPlayer()) return;
        _report.peakOverall = std::max(_report.peakOverall, career.GetMyPlayer()->GetPlayerStats().GetAverageRating());
        for (auto& [prize, count] : _report.prizes = CountPrizes(career.GetTrophyCabinet())) {
            const auto before = prizesBefore.find(prize);
            if (before != prizesBefore.end()) count -= before->second;
        }
    };
    // The finished schedule is only held here, so that writing it out does not count as the game's time.
    std::vector<std::pair<int, std::shared_ptr<const SeasonScheduleState>>> finished;
    // The clock is taken to show the next season already when this is raised, so 4 on the clock is
    // reported as season 3.
    const Subscription seasonEnd = TimeController::OnSeasonEnded.Subscribe([&] {
        ++_report.seasons;
        if (file.is_open())
            finished.emplace_back(CareerTime().first - 1, ScheduleGeneratorV2::Instance->GetCurrentSeasonSchedule());
    });
    const Subscription gamePlayed = MatchEvents::OnGamePlayed.Subscribe([&] { CountMoments(_report.moments); });

    PlayUntil([&] {
        followPlayer();
        // The list is emptied as it is taken, so each season is written once, and each line is
        // flushed so that a later error does not lose it.
        for (const auto& [season, schedule] : std::exchange(finished, {}))
            file << ReportSeason(season, *schedule) << std::endl;
        return _report.seasons >= seasons;
    });
    _driver.Wait(kPauseSeconds);
    return _report;
}

void Bot::PlayUntil(const std::function<bool()>& done) {
    auto lastTime = CareerTime();
    double stuckSince = Time::RealNow();
    // The condition is tested before the retired flag, so PlaySeasons can still write out a season
    // that finished in the same move as the retirement.
    while (!done() && !_report.retired) {
        if (!Move()) _driver.Wait(kPauseSeconds);
        _report.retired = !GameManager::Instance->IsCareerRunning();

        // Only a change of season or time point counts as progress. Taps that lead back and forth
        // between screens for 1800 real seconds therefore end in the error too.
        if (std::exchange(lastTime, CareerTime()) != CareerTime()) stuckSince = Time::RealNow();
        if (Time::RealNow() - stuckSince > kPatienceSeconds) {
            throw DriverError(fmt::format("The bot finds no way on from {}.", _driver.GetScreen()));
        }
    }
}

// Pop-ups are answered even while time is advancing; the other taps wait until it has stopped.
bool Bot::Move() {
    if (AnswerPopUp()) return true;
    if (TimeController::Instance->IsAdvancing()) return false;

    const std::string screen = _driver.GetScreen();
    if (screen == "PlayerMenu") return MoveOnHub();
    if (screen == "PlayerTraining") return Train();
    if (screen == "PlayerObjectives") return TapAny({"claim_all", "back"});
    if (screen == "Sponsorships") return CollectSponsorBonus();
    if (screen == "StoreMenu") return ClaimChallenge();
    if (screen == "ContractOffer") return TapAny({"accept"});
    if (screen == "Match") return PlayMoment() || TapAny({"start", "continue"});
    if (screen == "Retirement") return TapAny({"retire_confirm", "retire"});
    // Counts the match once one of these is tapped, skipping included. If none can be, the general
    // taps at the end get their turn.
    if (screen == "Prematch" && (_playsMatches ? TapAny({"play", "simulate", "skip"}) : TapAny({"simulate", "skip"}))) {
        ++_report.matches;
        return true;
    }
    return GoToOffer() || TapAny({"continue", "menu_player", "back"});
}

bool Bot::AnswerPopUp() {
    return AnswerCard() || TapAny({"offer_later", "tutorial_continue"});
}

// Stops at the first that acts, so time is advanced only when claiming, offers and training have
// nothing to tap.
bool Bot::MoveOnHub() {
    return GoClaiming() || GoToOffer() || GoTraining() || TapAny({"advance"});
}

bool Bot::PlayMoment() {
    if (!MomentBot::IsMomentOn()) return false;
    MomentBot(_driver).Play();
    // Waits at most ten seconds for the moment to go away, and the move counts as made either way.
    _driver.WaitUntil([] { return !MomentBot::IsMomentOn(); }, kLongestBannerSeconds);
    return true;
}

// The order is the priority, and one call makes at most one tap. With retire_confirm listed before
// retire, one call taps retire and a later one the confirmation, once it can be tapped.
bool Bot::TapAny(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (!_driver.CanTap(name)) continue;
        _driver.Tap(name);
        return true;
    }
    return false;
}

}  // namespace pitchmoor
