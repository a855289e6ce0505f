/*
 * Carries the generator from one season to the next and restores it from loaded data. A
 * `PlayedSeason` bundles database, schedule and league clubs; from it comes a context, and from
 * that the ranked league clubs and the preview. `BeginNewSeason` applies the outcome to ratings
 * and rosters, while the refresh and log methods compute the same outcome without applying it.
 */
#include "competitions/schedule_generator_v2.h"
#include "competitions/season_end/club_ratings.h"
#include "competitions/season_end/season_news.h"
#include "competitions/season_end/season_outcome_preview.h"
#include "competitions/season_end/season_outcomes.h"
#include "competitions/season_end/winners_log.h"
#include "engine/core/log.h"

namespace pitchmoor {

// The order matters: outcomes are read from the old schedule, so it is dropped only afterwards,
// and the new one is generated once the rosters are replaced. With no old schedule, the outcome
// step returns early and the rosters stay as they are.
void ScheduleGeneratorV2::BeginNewSeason() {
    _rosters.GetSameSeasonQualifiers().clear();
    ApplySeasonOutcomes();
    SetSchedule(nullptr);
    GenerateSeasonSchedule();
    TryShowPendingSeasonNews();
}

void ScheduleGeneratorV2::ApplySeasonOutcomes() {
    const auto season = GetPlayedSeason();
    if (!season) return;
    _news->Clear();
    const SeasonOutcomePreviewContext context = BuildSeasonOutcomePreviewContext(*season, _news.get());
    ApplyDynamicClubRatings(*season, context);
    // The preview reads this map before it is moved into the rosters; the other way round it would
    // read a moved-from map.
    ClubListsByTournamentId leagueClubs = RankNextSeasonLeagueClubs(context);
    *_preview = SeasonOutcomePreview(context, leagueClubs);
    _rosters.Replace(*_database, context.RuntimeQualifiedClubsByTournamentId, std::move(leagueClubs));
}

void ScheduleGeneratorV2::TryShowPendingSeasonNews() {
    _news->TryShowPendingSeasonNews(*this);
}

void ScheduleGeneratorV2::LoadData(std::shared_ptr<SeasonScheduleState> schedule,
                                   const ClubIdsByTournamentId& qualifiedClubIds,
                                   const ClubIdsByTournamentId& leagueClubIds) {
    // A null schedule becomes an empty one, so the steps below have an object to work on.
    SetSchedule(schedule ? std::move(schedule) : std::make_shared<SeasonScheduleState>());
    if (_database) {
        _rosters.Replace(*_database, SeasonRosters::ResolveRuntimeClubDictionary(*_database, qualifiedClubIds),
                         SeasonRosters::ResolveRuntimeClubDictionary(*_database, leagueClubIds));
    }
    _news->Reset();
    // Resolving reads the schedule and rosters set above. It visits each tournament instead of the
    // marked ones, because loaded results did not pass through `ApplyFixtureResultCore`.
    ResolvePlayedTournaments();
    RefreshCurrentSeasonTournamentQualifications();
    RefreshSeasonOutcomePreview();
}

// The season need not be finished; a preview may be taken midway. The callback captures `this`, so
// the result must not outlive the generator.
std::optional<PlayedSeason> ScheduleGeneratorV2::GetPlayedSeason() const {
    if (!_database || !_currentSeasonSchedule) return std::nullopt;
    return PlayedSeason{*_database, *_currentSeasonSchedule, _rosters.GetLeagueClubs(),
                        [this](const ClubDefinitionSO& club) { return GetRuntimeLeagueTierForClub(&club); },
                        _settings.debugLogSeasonQualificationAllocations};
}

void ScheduleGeneratorV2::RefreshSeasonOutcomePreview() {
    const auto season = GetPlayedSeason();
    // The old preview is emptied, so no stale outcome remains to be shown or logged.
    if (!season) {
        *_preview = {};
        Log::Warning("ScheduleGeneratorV2: Cannot preview season outcomes without a generated season schedule.");
        return;
    }
    // Null news keeps the preview from adding to the pending season news.
    const SeasonOutcomePreviewContext context = BuildSeasonOutcomePreviewContext(*season, /*news=*/nullptr);
    *_preview = SeasonOutcomePreview(context, RankNextSeasonLeagueClubs(context));
    Log::Info(
        "ScheduleGeneratorV2: Refreshed season outcome preview. League memberships={}, Tournament qualifications={}.",
        _preview->GetLeagueMemberships().size(), _preview->GetQualifications().size());
}

void ScheduleGeneratorV2::LogSeasonOutcomePreview() {
    RefreshSeasonOutcomePreview();
    _preview->LogLines();
}

void ScheduleGeneratorV2::LogSeasonTournamentWinners() const {
    if (_settings.debugLogSeasonTournamentWinners)
        pitchmoor::LogSeasonTournamentWinners(GetDatabase(), _currentSeasonSchedule.get());
}

void ScheduleGeneratorV2::LogSeasonQualificationAllocations() const {
    if (!_settings.debugLogSeasonQualificationAllocations) return;
    if (const auto season = GetPlayedSeason()) {
        LogQualificationAllocations(BuildSeasonOutcomePreviewContext(*season, /*news=*/nullptr));
    } else {
        Log::Warning("ScheduleGeneratorV2: Cannot log season qualification allocations without an active schedule.");
    }
}

}  // namespace pitchmoor
