/*
 * Writes match results into the schedule and brings what depends on them up to date. A result,
 * given or simulated, is stored by `ApplyFixtureResultCore`, which also notes that results changed
 * and which tournaments still have open sides. `FinalizeSimulatedResults` then uses those notes to
 * fill the sides, refresh qualifications and generate deferred competitions. A whole slot is
 * stored first and finalized once, so this costly step does not run per match.
 */
#include "competitions/processing_overlay.h"
#include "competitions/schedule_generator_v2.h"
#include "competitions/schedule_participant_resolver.h"
#include "competitions/schedule_simulation_service.h"
#include "competitions/season_end/same_season_qualification.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {
namespace {

std::string GetProcessingSimulationText() {
    constexpr std::string_view kTerm = "simulating_match_text";
    // A missing term and a blank translation both end in the English default.
    const std::string text = Localization::HasTerm(kTerm) ? Localization::Translate(kTerm) : "";
    return IsBlank(text) ? "Simulating matches..." : text;
}

void LogUndecidedTie(const PlayableFixtureContext& context, int homeGoals, int awayGoals) {
    const auto name = [](const ClubDefinitionSO* club) { return club ? club->GetClubName() : std::string(); };
    Log::Error(
        "ScheduleGeneratorV2: Knockout decider finished without a resolved winner. Tournament='{}', Stage='{}', "
        "Week={}, Slot={}, Home='{}', Away='{}', Score={}-{}, LinkedPlayed={}",
        context.GetCompetitionName(), context.GetRound().GetStageName(), context.GetWeek(), NameOf(context.GetSlot()),
        name(context.GetHomeClub()), name(context.GetAwayClub()), homeGoals, awayGoals,
        context.IsSecondLeg() ? "True" : "False");
}

// The excluded match is recognized by its fixture id, so a context built elsewhere for the same
// fixture still counts. The rest keep their order.
std::vector<PlayableFixtureContext> KeepPlayable(std::vector<PlayableFixtureContext> fixtures,
                                                 const std::optional<PlayableFixtureContext>& excluded) {
    std::erase_if(fixtures, [&](const PlayableFixtureContext& context) {
        const ScheduledFixtureState& fixture = context.GetFixture();
        return !fixture.IsReadyToPlay() ||
               (excluded && excluded->GetFixture().GetFixtureId() == fixture.GetFixtureId());
    });
    return fixtures;
}

}  // namespace

// Follow-up work runs before the event, so listeners see the sides and qualifications that this
// result decided.
void ScheduleGeneratorV2::SetFixtureResult(const PlayableFixtureContext& context, int homeGoals, int awayGoals,
                                           int winnerClubId) {
    ApplyFixtureResultCore(context, homeGoals, awayGoals, winnerClubId);
    FinalizeSimulatedResults();
    OnFixtureResultRegistered.Raise(context);
}

// Leaves the follow-up work pending: the caller must finalize once its batch is stored. Listeners
// are told before that, so sides that depend on this result may still be open to them.
void ScheduleGeneratorV2::SetFixtureResultWithoutResolving(const PlayableFixtureContext& context, int homeGoals,
                                                           int awayGoals, int winnerClubId) {
    ApplyFixtureResultCore(context, homeGoals, awayGoals, winnerClubId);
    OnFixtureResultRegistered.Raise(context);
}

void ScheduleGeneratorV2::ApplyFixtureResultCore(const PlayableFixtureContext& context, int homeGoals, int awayGoals,
                                                 int winnerClubId) {
    // A context is read-only to all but the engine, which owns the records behind it.
    auto& fixture = const_cast<ScheduledFixtureState&>(context.GetFixture());
    // A negative id means that no winner was given, so the score has to supply one. A call with 1,
    // 1 and winner 7 stores 7 although the score is level; if no winner comes out, the score is
    // stored alone, and an error is logged for a knockout decider.
    if (winnerClubId < 0) winnerClubId = context.ResolveWinnerClubId(homeGoals, awayGoals);
    if (winnerClubId >= 0) {
        fixture.SetResult(homeGoals, awayGoals, winnerClubId);
    } else {
        fixture.SetResult(homeGoals, awayGoals);
        if (context.IsKnockoutDecider()) LogUndecidedTie(context, homeGoals, awayGoals);
    }
    // Any result calls for a refresh of qualifications, but only a tournament with open sides
    // needs resolving. A match in a tournament whose sides are all decided thus sets the flag and
    // adds no id.
    _resultsDirty = true;
    if (context.GetTournament().HasUndecidedSides())
        _dirtyTournamentIds.insert(context.GetTournament().GetTournamentId());
}

void ScheduleGeneratorV2::SimulateFixture(const PlayableFixtureContext& context) {
    if (!context.FixtureIsPlayed()) ScheduleSimulationService().SimulateFixture(*this, context);
}

void ScheduleGeneratorV2::SimulateUnplayedFixturesForSlot(int week, CalendarSlotType slot,
                                                          const std::optional<PlayableFixtureContext>& excludeContext) {
    SimulateAndResolve(KeepPlayable(GetFixturesForSlot(week, slot), excludeContext));
}

Routine ScheduleGeneratorV2::SimulateUnplayedFixturesForSlotAsync(int week, CalendarSlotType slot,
                                                                  std::optional<PlayableFixtureContext> excludeContext,
                                                                  bool manageProcessingScreen) {
    const auto fixtures = KeepPlayable(GetFixturesForSlot(week, slot), excludeContext);
    // The overlay stays null when the caller manages the screen itself or there is nothing to
    // simulate; the routine then runs through without suspending here.
    IProcessingOverlay* overlay = manageProcessingScreen && !fixtures.empty() ? GetProcessingScreen() : nullptr;
    if (overlay) {
        ShowProcessingScreen();
        // The simulation below runs in one go, so the overlay needs this frame to appear first.
        co_await NextFrame();
    }
    SimulateAndResolve(fixtures);
    if (overlay) co_await overlay->HideAsync(_settings.processingScreenFadeDuration);
}

void ScheduleGeneratorV2::SimulateAndResolve(const std::vector<PlayableFixtureContext>& fixtures) {
    ScheduleSimulationService simulation;
    for (const auto& context : fixtures) {
        const FixtureResult result = simulation.SimulateFixtureResult(context);
        SetFixtureResultWithoutResolving(context, result.homeGoals, result.awayGoals, result.winnerClubId);
    }
    // Runs for an empty list too, which also settles results stored earlier without resolving.
    FinalizeSimulatedResults();
}

void ScheduleGeneratorV2::FinalizeSimulatedResults() {
    // The flag is cleared as it is read, so a second call without new results returns at once.
    if (!std::exchange(_resultsDirty, false)) return;
    ResolveDirtyTournaments();
    RefreshCurrentSeasonTournamentQualifications();
    // The first refresh comes before this step and cannot reflect what it adds, so a true result
    // calls for another.
    if (EnsureDeferredCompetitionsGenerated()) RefreshCurrentSeasonTournamentQualifications();
}

// One visit settles a tournament: only results decide a side, and deciding a side makes no result.
void ScheduleGeneratorV2::ResolveDirtyTournaments() {
    // The ids are moved out first, which leaves the member empty for new marks during the loop. An
    // id that the schedule no longer has is skipped.
    for (const auto& tournamentId : std::exchange(_dirtyTournamentIds, {})) {
        if (auto* tournament = Schedule().GetTournamentById(tournamentId)) ResolveTournamentParticipants(*tournament);
    }
}

void ScheduleGeneratorV2::ResolvePlayedTournaments() {
    for (const auto& tournament : Schedule().GetTournaments()) ResolveTournamentParticipants(*tournament);
}

void ScheduleGeneratorV2::ResolveTournamentParticipants(TournamentScheduleState& tournament) const {
    if (_database)
        ScheduleParticipantResolver(*_database, Schedule(), _rosters).ResolveTournamentParticipants(tournament);
}

void ScheduleGeneratorV2::RefreshCurrentSeasonTournamentQualifications() {
    // The namespace prefix is needed: inside the class, the bare name would find this member
    // function instead of the free one.
    if (_database)
        pitchmoor::RefreshCurrentSeasonTournamentQualifications(*_database, Schedule(),
                                                                _rosters.GetSameSeasonQualifiers());
}

void ScheduleGeneratorV2::ShowProcessingScreen() {
    if (auto* overlay = GetProcessingScreen()) {
        overlay->Show(GetProcessingSimulationText(), _settings.processingScreenBackgroundAlpha,
                      _settings.processingScreenFadeDuration);
    }
}

Routine ScheduleGeneratorV2::HideProcessingScreenAsync() {
    auto* overlay = GetProcessingScreen();
    if (overlay && overlay->IsShowing()) co_await overlay->HideAsync(_settings.processingScreenFadeDuration);
}

// An overlay from the settings wins. The scene search includes inactive objects, and callers must
// be ready for null.
IProcessingOverlay* ScheduleGeneratorV2::GetProcessingScreen() const {
    return _settings.processingScreen ? _settings.processingScreen : Scene::Find<IProcessingOverlay>(Inactive::Include);
}

}  // namespace pitchmoor
