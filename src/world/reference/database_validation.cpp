/*
 * Checks a tournament database for faults that span several definitions and gathers each
 * definition's own messages with them. `TryValidate` builds a fresh `DatabaseCheck`, which indexes
 * the registered nations and clubs by address and then walks nations, clubs and tournaments,
 * followed by leagues and domestic cups. The league pass fills the two maps that detect clashes,
 * and the closing search for unassigned clubs reads one of them. `ValidateDatabase` logs the
 * result instead of returning it.
 */
#include <optional>
#include <unordered_set>

#include "engine/core/log.h"
#include "world/reference/findings.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

constexpr const char* kDatabaseName = "TournamentDatabase";

/// One pass over the database: each definition's own messages, and what no single definition can see.
class DatabaseCheck {
public:
    explicit DatabaseCheck(const TournamentDatabaseSO& database)
        : _database(database),
          _nations(database.GetNations().begin(), database.GetNations().end()),
          _clubs(database.GetClubs().begin(), database.GetClubs().end()) {}

    // Meant to run once per object: the league maps keep their entries, so a second run would
    // report each league as a clash with itself.
    ValidationMessages Run() {
        CheckNations();
        CheckClubs();
        CheckTournaments();
        for (const auto* tournament : _database.GetTournaments()) {
            if (const auto* league = tournament->As<League>()) CheckLeague(*league);
        }
        for (const auto* tournament : _database.GetTournaments()) {
            const auto* cup = tournament->As<KnockoutTournamentDefinitionSO>();
            // Leagues had their nation checked in `CheckLeague`, so this pass adds only the
            // domestic cups.
            if (cup && cup->IsDomesticCup()) CheckRegistered("Cup", cup->GetDisplayName(), cup->GetNation());
        }
        // Has to follow the league pass, because `_leaguesByClub` is empty until then and each
        // club that is not a national team would draw a warning.
        WarnOfUnassignedClubs();
        return _report.Take();
    }

private:
    using League = LeagueTournamentDefinitionSO;
    using NationAndTier = std::pair<std::optional<int>, int>;

    void CheckNations() {
        std::unordered_set<int> ids;
        for (const auto* nation : _database.GetNations()) {
            _report.Append(nation->ValidateDefinition());
            // `insert` gives false in `second` for an id already present, so three nations with ID
            // 4 produce two messages.
            _report.If(!ids.insert(nation->GetNationId()).second, "Duplicate nation ID {}.", nation->GetNationId());
        }
    }

    void CheckClubs() {
        std::unordered_set<int> ids;
        for (const auto* club : _database.GetClubs()) {
            _report.Append(club->ValidateDefinition());
            _report.If(!ids.insert(club->GetClubId()).second, "Duplicate club ID {}.", club->GetClubId());
            CheckRegistered("Club", club->GetClubName(), club->GetNation());
        }
    }

    void CheckTournaments() {
        std::unordered_set<std::string> ids;
        for (const auto* tournament : _database.GetTournaments()) {
            const std::string& id = tournament->GetTournamentId();
            _report.Append(tournament->ValidateDefinition());
            _report.If(!ids.insert(id).second, "Duplicate tournament ID '{}'.", id);
        }
    }

    void CheckLeague(const League& league) {
        const auto* nation = league.GetNation();
        CheckRegistered("League", league.GetDisplayName(), nation);

        // A league without a nation gets an empty optional as its key. Two such leagues of tier 1
        // clash with each other, but not with tier 1 of a real nation.
        const NationAndTier key{nation ? std::optional(nation->GetNationId()) : std::nullopt, league.GetLeagueTier()};
        // `try_emplace` keeps the first league under a key, so a third one is reported against the
        // first, not the second.
        const auto [earlier, isFirst] = _leaguesByTier.try_emplace(key, &league);
        _report.If(!isFirst, "Multiple leagues share the same nation/tier combination: '{}' and '{}'.",
                   earlier->second->GetDisplayName(), league.GetDisplayName());

        for (const auto* club : league.GetClubs()) CheckMember(league, *club);
    }

    void CheckMember(const League& league, const ClubDefinitionSO& club) {
        // Membership goes by address, so a separate definition with the same id still counts as
        // unregistered. National teams are exempt.
        _report.If(!club.GetIsNationalTeam() && !_clubs.contains(&club),
                   "League '{}' contains club '{}' which is not registered in the database.", league.GetDisplayName(),
                   club.GetAssetName());
        // Keyed by club id, so a club listed twice in one league is reported too, with that league
        // named twice.
        const auto [earlier, isFirst] = _leaguesByClub.try_emplace(club.GetClubId(), &league);
        _report.If(!isFirst, "Club '{}' is assigned to multiple leagues: '{}' and '{}'.", club.GetClubName(),
                   earlier->second->GetDisplayName(), league.GetDisplayName());
    }

    void CheckRegistered(const char* kind, const std::string& name, const NationDefinitionSO* nation) {
        // A missing nation is passed over here; only one that is set but not registered is
        // reported.
        if (!nation) return;
        _report.If(!_nations.contains(nation),
                   "{} '{}' references nation '{}' which is not registered in the database.", kind, name,
                   nation->GetAssetName());
    }

    void WarnOfUnassignedClubs() const {
        for (const auto* club : _database.GetClubs()) {
            // These warnings go to the log and not into `_report`, so a database with unassigned
            // clubs can still pass `TryValidate`.
            if (club->GetIsNationalTeam() || _leaguesByClub.contains(club->GetClubId())) continue;
            Log::Warning("{}: Club '{}' is not assigned to any domestic league.", kDatabaseName, club->GetClubName());
        }
    }

    const TournamentDatabaseSO& _database;
    const std::unordered_set<const NationDefinitionSO*> _nations;
    const std::unordered_set<const ClubDefinitionSO*> _clubs;
    std::map<NationAndTier, const League*> _leaguesByTier;
    std::unordered_map<int, const League*> _leaguesByClub;
    Findings _report{kDatabaseName};
};

}  // namespace

bool TournamentDatabaseSO::TryValidate(ValidationMessages& messages) const {
    // Assignment replaces whatever the caller had in `messages`, so an empty list afterwards means
    // that this run found nothing.
    messages = DatabaseCheck(*this).Run();
    return messages.empty();
}

void TournamentDatabaseSO::ValidateDatabase() const {
    ValidationMessages messages;
    if (TryValidate(messages)) Log::Info("{}: Tournament database is valid.", kDatabaseName);
    for (const auto& message : messages) Log::Error("{}", message);
}

}  // namespace pitchmoor
