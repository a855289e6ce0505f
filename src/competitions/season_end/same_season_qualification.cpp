/*
 * Collects the clubs that results of this season's competitions send into other competitions of
 * the same season. Each enabled source that has such a rule and a schedule yields result tables,
 * and the club a rule picks from a table joins the list kept under the target's id. The caller's
 * map is the only output.
 */
#include "competitions/season_end/same_season_qualification.h"

#include <algorithm>

#include "competitions/season_end/outcome_rules.h"
#include "competitions/season_schedule_state.h"
#include "world/reference/tournament_database.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

bool QualifiesThisSeason(const TournamentResultRule& rule) {
    return rule.GetOutcomeType() == TournamentOutcomeType::QualifyForTournamentThisSeason;
}

void AddImmediateTournamentQualification(const ClubDefinitionSO* club, const TournamentDefinitionSO* target,
                                         ClubListsByTournamentId& qualifiedClubs) {
    // Leaving before the map is indexed matters, because indexing would create an empty list for
    // the target.
    if (!club || !target) return;
    ClubList& clubs = qualifiedClubs[target->GetTournamentId()];
    // A club picked by two rules or tables for one target is listed once, at its first pick.
    if (std::ranges::find(clubs, club) == clubs.end()) clubs.push_back(club);
}

}  // namespace

void RefreshCurrentSeasonTournamentQualifications(const TournamentDatabaseSO& database,
                                                  const SeasonScheduleState& schedule,
                                                  ClubListsByTournamentId& qualifiedClubs) {
    // Starting empty keeps entries of an earlier call from lingering.
    qualifiedClubs.clear();
    for (const TournamentDefinitionSO* source : database.GetTournaments()) {
        if (!source->GetEnabled() || std::ranges::none_of(source->GetResultRules(), QualifiesThisSeason)) continue;
        const TournamentScheduleState* played = schedule.GetTournamentById(source->GetTournamentId());
        if (!played) continue;
        // A rule is applied to each table of its source, so one rule can send on several clubs.
        for (const ResultTable& table : GetResultTables(database, *played)) {
            for (const TournamentResultRule& rule : source->GetResultRules()) {
                if (!QualifiesThisSeason(rule)) continue;
                AddImmediateTournamentQualification(table.Pick(rule), rule.GetTargetTournament(), qualifiedClubs);
            }
        }
    }
}

}  // namespace pitchmoor
