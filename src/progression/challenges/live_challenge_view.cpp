/*
 * Draws the day's challenges under a countdown to the next set. Enabling it starts listening for
 * challenge state changes and refreshes at once; from then on such an event rebuilds the rows,
 * while the per-frame update rewrites only the timer text. The challenges themselves stay in
 * LiveChallengeSystem, and a row is told just its index there.
 */
#include "progression/challenges/live_challenge_view.h"

#include <fmt/core.h>

#include "engine/text/localization.h"
#include "progression/challenges/live_challenge_system.h"

namespace pitchmoor {

using namespace Theme;

LiveChallengeView::LiveChallengeView(Node& node) : Component(node) {
    Mount(
        node,
        List(HeroCard(Row(Emblem("timer"), Lines(Label(Term("Live challenges"), kHeading.OneLine()),
                                                 Label(_timerText, kLabel.In(kGold).OneLine()).Named("challenge_timer"))
                                               .Grow())
                          .Gap(kGap)),
             _rows.In(List()), EmptyNote("flag", Term("challenges_none")).Ref(_noCareer)));
}

void LiveChallengeView::Refresh() {
    // A new set raises the event that calls this again, which is harmless: by then there is nothing more to draw.
    LiveChallengeSystem& system = *LiveChallengeSystem::Instance;
    system.InitializeOrRefresh();

    // Cleared only after the system has had its turn: a new set may run this method again from
    // inside that call, and the rows added there would otherwise stand twice.
    _rows.Clear();
    for (int index = 0; index < std::ssize(system.GetCurrentChallenges()); ++index) _rows.Add().SetChallenge(index);
    _noCareer->SetActive(_rows.empty());
    UpdateTimer();
}

std::chrono::seconds LiveChallengeView::GetRemainingTime() {
    return LiveChallengeSystem::GetNextRefreshTime() - Clock::LocalNow();
}

void LiveChallengeView::OnEnable() {
    ListenWhileEnabled(LiveChallengeSystem::OnChallengeStateChanged, this, &LiveChallengeView::Refresh);
    Refresh();
}

void LiveChallengeView::UpdateTimer() {
    // 3,725 seconds left read as 01:02:05.
    const std::chrono::hh_mm_ss left(GetRemainingTime());
    _timerText->SetText(fmt::format("{} {:02}:{:02}:{:02}", Localization::Translate("store_refreshingin"),
                                    left.hours().count(), left.minutes().count(), left.seconds().count()));
}

}  // namespace pitchmoor
