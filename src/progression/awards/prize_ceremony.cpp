/*
 * Turns a week on the calendar into an award ceremony. When the clock advances, each award due
 * that week is put into _pendingPrizes and gets a routine, which waits for a running celebration,
 * takes the prize off the list, ranks the candidates and, if there are enough of them, opens the
 * screen. A prize that the user has won is added to his career just before that. Pending prizes
 * and final lists go into the save, and the pending ones get new routines once a career has
 * loaded.
 */
#include "progression/awards/prize_ceremony.h"

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/save/save_data.h"
#include "career/save/save_manager.h"
#include "career/time_controller.h"
#include "engine/core/log.h"
#include "progression/awards/award_candidates.h"
#include "progression/awards/award_ranking.h"
#include "shell/navigation.h"

namespace pitchmoor {
namespace {

constexpr double kLongestWaitSeconds = 10;

bool IsShowing(CanvasKey key) {
    const Node* screen = Navigation::Instance ? Navigation::Instance->GetScreen(key) : nullptr;
    return screen && screen->IsActiveInHierarchy();
}

/// The clock moves on as a match's summary opens, so a ceremony can cover one that has not been read.
CanvasKey GetScreenAfterCeremony() {
    return IsShowing(CanvasKey::Postmatch) ? CanvasKey::Postmatch : CanvasKey::PlayerMenu;
}

}  // namespace

void PrizeCeremony::OnCreate() {
    Listen(TimeController::OnAdvance, [this](int season, int week, bool) { TryHandleCeremoniesForWeek(season, week); });
}

std::vector<AwardCeremonyDefinitionSO> PrizeCeremony::GetEligibleAwardDefinitionsForWeek(int week) const {
    const Player* user = GameManager::Instance ? GameManager::Instance->GetMyPlayer() : nullptr;
    std::vector<AwardCeremonyDefinitionSO> eligible;
    for (const AwardCeremonyDefinitionSO& definition : _settings._awardCeremonyDefinitions) {
        if (definition.GetWeek() == week && definition.IsEligible(user)) eligible.push_back(definition);
    }
    return eligible;
}

bool PrizeCeremony::ShouldStopAutoAdvanceForWeek(int week) const {
    return !GetEligibleAwardDefinitionsForWeek(week).empty();
}

// A week is marked as handled only when an award is due in it, so a second call for that week does
// not hold the same ceremony twice. The mark is not saved, but the prizes still waiting are.
void PrizeCeremony::TryHandleCeremoniesForWeek(int season, int week) {
    if (season == _lastHandledCeremonySeason && week == _lastHandledCeremonyWeek) return;

    for (const AwardCeremonyDefinitionSO& definition : GetEligibleAwardDefinitionsForWeek(week)) {
        _lastHandledCeremonySeason = season;
        _lastHandledCeremonyWeek = week;
        // Listed before the routine starts, so that IsCeremonyUnderWay is already true during the
        // wait.
        _pendingPrizes.push_back(definition.GetPersonalPrize());
        StartRoutine(WaitForCelebration(definition.GetPersonalPrize()));
    }
}

bool PrizeCeremony::IsCeremonyUnderWay() const {
    return !_pendingPrizes.empty() || IsShowing(CanvasKey::Ceremony);
}

Routine PrizeCeremony::WaitForCelebration(PersonalPrize prize) {
    // A celebration that goes on for longer than this no longer holds the ceremony back.
    const double deadline = Time::RealNow() + kLongestWaitSeconds;
    while (Celebration::IsRunning && Time::RealNow() < deadline) co_await NextFrame();
    std::erase(_pendingPrizes, prize);
    TryOpenAwardCeremony(prize);
}

void PrizeCeremony::TryOpenAwardCeremony(PersonalPrize prize) {
    // The new list is stored even when it is too short for a ceremony.
    if (std::ssize(DecideFinalList(prize)) >= GetMinimumRankingCount(prize)) StartCeremony(prize);
}

void PrizeCeremony::DebugOpenSelectedAwardNow() {
    if (!FindUserPlayer()) return;
    if (!DecideFinalList(_settings._debugPrize).empty()) StartCeremony(_settings._debugPrize);
}

const AwardList& PrizeCeremony::DecideFinalList(PersonalPrize prize) {
    AwardList& list = _finalTop10[prize];
    list = FinalizeRanking(prize, GetTop10(prize, GatherAwardCandidates(_settings), _settings));
    if (!list.empty()) Log::Info("Top 10 for {} decided", NameOf(prize));
    return list;
}

void PrizeCeremony::StartCeremony(PersonalPrize prize) {
    // DecideFinalList must have stored a list for this prize, and one with at least one entry,
    // since its front is read below.
    const AwardList& ranking = _finalTop10.at(prize);
    GameManager& career = *GameManager::Instance;
    // The prize is his before it is announced, so that leaving early cannot cost him it.
    if (ranking.front().GetPlayer().personID == career.GetMyPlayer()->GetPersonID()) {
        career.AddTrophy(CompetitionType::League, InternationalCompetition::None, prize);
        // Not at once: the rest of the weekly tick may be still to come.
        if (SaveManager::Instance) SaveManager::Instance->SaveNextFrame();
    }
    // GetScreenAfterCeremony is evaluated before OpenScreen runs, so it still sees the screen that
    // the ceremony is about to cover.
    OpenScreen(CanvasKey::Ceremony, CeremonyProgramme{prize, TimeController::Instance->GetSeason(), ranking,
                                                      _settings._delay, GetScreenAfterCeremony()});
}

void PrizeCeremony::WriteTo(SaveData& save) {
    save.Top10Dict = _finalTop10;
    save.PendingPrizes = _pendingPrizes;
}

void PrizeCeremony::RestoreFrom(SaveData& save) {
    // The reset comes first: it stops the routines of the career being left, and any later it
    // would wipe the lists restored below.
    ResetForNewCareer();
    _finalTop10 = std::move(save.Top10Dict);
    _pendingPrizes = std::move(save.PendingPrizes);
}

void PrizeCeremony::ResetForNewCareer() {
    StopAllRoutines();
    _finalTop10.clear();
    _pendingPrizes.clear();
    _lastHandledCeremonySeason = -1;
    _lastHandledCeremonyWeek = -1;
}

void PrizeCeremony::OnCareerLoaded() {
    // WaitForCelebration erases from the vector walked here, so no routine may get that far during
    // the loop. The frame that ResumeAfterLoad waits for first keeps the two apart.
    for (const PersonalPrize prize : _pendingPrizes) StartRoutine(ResumeAfterLoad(prize));
}

Routine PrizeCeremony::ResumeAfterLoad(PersonalPrize prize) {
    co_await NextFrame();  // Whoever loaded the career opens the hub first.
    co_await WaitForCelebration(prize);
}

}  // namespace pitchmoor
