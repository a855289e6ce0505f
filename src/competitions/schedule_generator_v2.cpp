/*
 * Generates the season's competitions in two steps: the plan's immediate tournaments together, and
 * the deferred ones later, once the builder can make them. Installing a schedule drops the cached
 * plan, which is built again on demand for the clock's season. A tournament builder is given the
 * schedule, rosters and plan of the moment, so the new schedule has to be installed first. League
 * lookups ask the season's rosters before the database.
 */
#include "competitions/schedule_generator_v2.h"

#include "competitions/career_position.h"
#include "competitions/generation/schedule_tournament_builder.h"
#include "competitions/generation/season_plan.h"
#include "competitions/season_end/season_news.h"
#include "competitions/season_end/season_outcome_preview.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

// Null when the scene has no clock; the callers then fall back to season 1 or a default time
// point.
const IClockPosition* FindClock() {
    return Scene::Find<IClockPosition>(Inactive::Include);
}

/// Logs what keeps a season from being generated.
bool IsUsable(const TournamentDatabaseSO* database) {
    if (!database) {
        Log::Error("ScheduleGeneratorV2: No tournament database assigned.");
        return false;
    }
    ValidationMessages messages;
    if (database->TryValidate(messages)) return true;
    for (const auto& message : messages) Log::Write(LogLevel::Error, message);
    Log::Error("ScheduleGeneratorV2: Schedule generation aborted because the database is invalid.");
    return false;
}

}  // namespace

ScheduleGeneratorV2::ScheduleGeneratorV2(Node& node, std::shared_ptr<const TournamentDatabaseSO> database,
                                         ScheduleSettings settings)
    : Component(node),
      _database(std::move(database)),
      _settings(settings),
      _news(std::make_unique<SeasonNews>()),
      _preview(std::make_unique<SeasonOutcomePreview>()) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward-declares.
ScheduleGeneratorV2::~ScheduleGeneratorV2() = default;

void ScheduleGeneratorV2::OnCreate() {
    if (_settings.generateOnAwake) GenerateSeasonSchedule();
}

void ScheduleGeneratorV2::GenerateSeasonSchedule() {
    if (!IsUsable(_database.get())) return;
    // This comes after validation, so a bad database leaves the old season in place, and before
    // the builder is made, which would otherwise be given the old or the empty season.
    SetSchedule(std::make_shared<SeasonScheduleState>());
    const ScheduleTournamentBuilder builder = CreateTournamentBuilder();
    for (const auto* definition : GetSeasonPlan().GetImmediateTournaments()) {
        _currentSeasonSchedule->AddTournament(builder.GenerateTournamentSchedule(*definition));
    }
    Log::Info("ScheduleGeneratorV2: Generated {} immediate tournament schedules.", Schedule().GetTournaments().size());
}

bool ScheduleGeneratorV2::EnsureDeferredCompetitionsGenerated() {
    if (!_currentSeasonSchedule || !_database) return false;
    bool addedAny = false;
    // A competition added in one pass can be a source for another, so passes repeat until one adds
    // nothing. If the first pass adds A and the second adds B, the third ends the loop and the
    // result is true.
    while (TryGenerateDeferredCompetitions()) {
        addedAny = true;
        ResolvePlayedTournaments();
    }
    ResolveDirtyTournaments();
    return addedAny;
}

bool ScheduleGeneratorV2::TryGenerateDeferredCompetitions() {
    const auto* clock = FindClock();
    const TimePoint now = clock ? clock->GetCurrentTimePoint() : TimePoint();
    const ScheduleTournamentBuilder builder = CreateTournamentBuilder();
    bool addedAny = false;
    for (const auto* definition : GetSeasonPlan().GetDeferredTournaments()) {
        // Skipping what is already scheduled prevents duplicates and lets the caller's loop end.
        if (Schedule().ContainsTournament(definition->GetTournamentId())) continue;
        auto tournament = builder.TryGenerateDeferredTournament(*definition, now);
        if (!tournament) continue;
        _currentSeasonSchedule->AddTournament(std::move(*tournament));
        Log::Info("ScheduleGeneratorV2: Generated deferred tournament '{}'.", definition->GetDisplayName());
        addedAny = true;
    }
    return addedAny;
}

const LeagueTournamentDefinitionSO* ScheduleGeneratorV2::GetRuntimeLeagueForClub(const ClubDefinitionSO* club) const {
    if (!club || !_database) return nullptr;
    // The roster knows this season's league, which may differ from the authored one; the database
    // answers only when the roster has no entry.
    const auto* league = _rosters.FindLeagueOfClub(club->GetClubId());
    return league ? league : _database->GetLeagueForClub(club);
}

int ScheduleGeneratorV2::GetRuntimeLeagueTierForClub(const ClubDefinitionSO* club) const {
    const auto* league = GetRuntimeLeagueForClub(club);
    return league ? league->GetLeagueTier() : -1;
}

const SeasonScheduleState& ScheduleGeneratorV2::Schedule() const {
    // Readers get this shared empty season instead of a null check. Code that adds tournaments
    // uses _currentSeasonSchedule itself.
    static const SeasonScheduleState empty;
    return _currentSeasonSchedule ? *_currentSeasonSchedule : empty;
}

void ScheduleGeneratorV2::SetSchedule(std::shared_ptr<SeasonScheduleState> schedule) {
    _currentSeasonSchedule = std::move(schedule);
    // The ids belong to the tournaments of the schedule just replaced.
    _dirtyTournamentIds.clear();
    _plan.reset();
}

// Dereferences the database, so callers check it first. The returned reference holds until the
// clock's season changes or a schedule is set, since both discard the plan.
const SeasonPlan& ScheduleGeneratorV2::GetSeasonPlan() {
    const auto* clock = FindClock();
    const int season = clock ? clock->GetCurrentSeason() : 1;
    if (!_plan || _plan->GetSeason() != season) _plan = std::make_unique<SeasonPlan>(*_database, season);
    return *_plan;
}

ScheduleTournamentBuilder ScheduleGeneratorV2::CreateTournamentBuilder() {
    return {*_database, Schedule(), _rosters, GetSeasonPlan(), _settings.randomSeed};
}

}  // namespace pitchmoor
