#pragma once

#include <unordered_map>

#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

/// The competitions that are held in one season, in the order in which they are drawn: by priority, then start week,
/// slot and name.
class SeasonPlan {
public:
    SeasonPlan(const TournamentDatabaseSO& database, int season);

    int GetSeason() const { return _season; }
    const TournamentList& GetImmediateTournaments() const { return _immediate; }
    const TournamentList& GetDeferredTournaments() const { return _deferred; }

    /// Whether any league, enabled or not, sends clubs into this play-off.
    bool HasDeferredPlayoffSources(const TournamentDefinitionSO& playoff) const { return _feeders.contains(&playoff); }
    /// The enabled leagues that do, in the database's league order.
    const LeagueList& GetPlayoffFeeders(const TournamentDefinitionSO& playoff) const { return _feeders.at(&playoff); }

private:
    void IndexPlayoffFeeders(const TournamentDatabaseSO& database);

    int _season;
    TournamentList _immediate;
    TournamentList _deferred;
    std::unordered_map<const TournamentDefinitionSO*, LeagueList> _feeders;
};

}  // namespace pitchmoor
