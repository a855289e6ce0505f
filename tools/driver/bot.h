#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "driver/driver.h"
#include "driver/moment_bot.h"
#include "driver/step_times.h"
#include "world/competition_kinds.h"

namespace pitchmoor {

/// From the title screen into the saved career.
void ContinueCareer(Driver& driver);
/// Across the event card that shows.
void SwipeCard(Driver& driver, bool left);

/// Lives the running career by taps, as a sensible player would who spends no gems. It may look at the model to decide,
/// but changes it only through the screen.
class Bot {
public:
    struct Report {
        int seasons = 0;
        bool retired = false;
        int matches = 0;
        /// The user's personal prizes won in the run, by kind.
        std::map<PersonalPrize, int> prizes;
        /// The highest overall rating he reached.
        int peakOverall = 0;
        MomentCounts moments;
        StepTimes stepMs;
    };

    Bot(Driver& driver, bool playsMatches) : _driver(driver), _playsMatches(playsMatches) {}

    /// Until that many more seasons have ended or he has retired. With a file, each season is appended to it.
    Report PlaySeasons(int seasons, const std::string& reportFile = {});
    /// Until the condition holds, which is tested between moves.
    void PlayUntil(const std::function<bool()>& done);

private:
    /// One move; false when there is nothing to do but wait.
    bool Move();
    bool AnswerPopUp();
    bool MoveOnHub();
    bool PlayMoment();

    // bot_career.cpp
    bool GoClaiming();
    bool CollectSponsorBonus();
    bool ClaimChallenge();
    bool GoToOffer();

    // bot_training.cpp
    bool AnswerCard();
    bool GoTraining();
    bool Train();

    /// Taps the first of these that can be tapped.
    bool TapAny(std::initializer_list<std::string_view> names);

    Driver& _driver;
    bool _playsMatches;
    Report _report;
};

}  // namespace pitchmoor
