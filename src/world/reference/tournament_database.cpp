/*
 * Answers queries over the authored nations, clubs and tournaments. Lookups by id go through hash
 * or tree indexes that are built on the first call and again after an invalidation, while the
 * other queries scan the authored lists, filter them and return a sorted copy. The copies hold
 * pointers to definitions the database owns, so they are of use only while it lives. Queries by
 * nation compare addresses, and those by nation id resolve the id first.
 */
#include "world/reference/tournament_database.h"

#include <algorithm>
#include <iterator>

#include "engine/text/formats.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

// Key and index types are separate so that the tournament map, with its transparent comparison,
// can be searched by a string view without building a string.
template <class Index, class Key>
typename Index::mapped_type Lookup(const Index& index, const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

/// Null for another format. It spares the dynamic cast of `As` in the queries that are made club by club.
const LeagueTournamentDefinitionSO* AsLeague(const TournamentDefinitionSO* tournament) {
    // The static cast below checks nothing at run time, so this test must come first, and the
    // League format must belong to league definitions alone.
    if (tournament->GetFormat() != TournamentFormat::League) return nullptr;
    return static_cast<const LeagueTournamentDefinitionSO*>(tournament);
}

// Narrows by format before the predicate runs, so the predicate gets the exact type. Matches keep
// their authored order.
template <class Format, class Predicate>
std::vector<const Format*> Select(const TournamentList& tournaments, Predicate isWanted) {
    std::vector<const Format*> selected;
    for (const auto* tournament : tournaments) {
        if (const auto* match = tournament->As<Format>(); match && isWanted(match)) selected.push_back(match);
    }
    return selected;
}

template <class Predicate>
ClubList SelectClubs(const ClubList& clubs, Predicate isWanted) {
    ClubList selected;
    std::ranges::copy_if(clubs, std::back_inserter(selected), isWanted);
    return selected;
}

// Takes the list by value, so callers can move theirs in. The sort is stable: entries that compare
// equal, such as two leagues of one tier, stay in authored order.
template <class List, class Order>
List Sorted(List list, Order order) {
    std::ranges::stable_sort(list, order);
    return list;
}

bool IsEnabled(const TournamentDefinitionSO* tournament) {
    return tournament->GetEnabled();
}

/// Nothing belongs to a null nation.
auto BelongsTo(const NationDefinitionSO* nation) {
    // Without the null test, a null nation would match each definition whose own nation is null.
    return [nation](const auto* definition) { return nation && definition->GetNation() == nation; };
}

bool ByDisplayName(const TournamentDefinitionSO* a, const TournamentDefinitionSO* b) {
    return NameLess(a->GetDisplayName(), b->GetDisplayName());
}

bool ByStartWeek(const TournamentDefinitionSO* a, const TournamentDefinitionSO* b) {
    return a->GetStartWeek() != b->GetStartWeek() ? a->GetStartWeek() < b->GetStartWeek() : ByDisplayName(a, b);
}

bool ByClubName(const ClubDefinitionSO* a, const ClubDefinitionSO* b) {
    return NameLess(a->GetClubName(), b->GetClubName());
}

// The higher rating comes first: 80 before 75. Equal ratings fall back to the name.
bool ByRating(const ClubDefinitionSO* a, const ClubDefinitionSO* b) {
    return a->GetRating() != b->GetRating() ? a->GetRating() > b->GetRating() : ByClubName(a, b);
}

/// Ties go by character code, so that the choice is the same in every locale.
bool IsBetterNationalTeam(const ClubDefinitionSO& a, const ClubDefinitionSO& b) {
    return a.GetRating() != b.GetRating() ? a.GetRating() > b.GetRating() : a.GetClubName() < b.GetClubName();
}

}  // namespace

// The index is brought up to date before it is read, here and in the other lookups by id. That can
// write the mutable maps even on a const database.
const NationDefinitionSO* TournamentDatabaseSO::GetNationById(int nationId) const {
    EnsureLookupIndexes();
    return Lookup(_nationsById, nationId);
}

const ClubDefinitionSO* TournamentDatabaseSO::GetClubById(int clubId) const {
    EnsureLookupIndexes();
    return Lookup(_clubsById, clubId);
}

const TournamentDefinitionSO* TournamentDatabaseSO::GetTournamentById(std::string_view tournamentId) const {
    // No definition has a blank id, so there is nothing to index for it.
    if (IsBlank(tournamentId)) return nullptr;
    EnsureLookupIndexes();
    return Lookup(_tournamentsById, tournamentId);
}

// Keyed by the nation's id, not its address, unlike the list queries by nation.
const ClubDefinitionSO* TournamentDatabaseSO::GetNationalTeamForNationId(int nationId) const {
    EnsureLookupIndexes();
    return Lookup(_nationalTeamsByNationId, nationId);
}

const ClubDefinitionSO* TournamentDatabaseSO::GetNationalTeamForNation(const NationDefinitionSO* nation) const {
    return nation ? GetNationalTeamForNationId(nation->GetNationId()) : nullptr;
}

TournamentList TournamentDatabaseSO::GetTournamentsOrdered() const {
    return Sorted(Select<TournamentDefinitionSO>(_tournaments, IsEnabled), ByStartWeek);
}

LeagueList TournamentDatabaseSO::GetLeagueTournaments() const {
    return Sorted(Select<LeagueTournamentDefinitionSO>(_tournaments, IsEnabled), ByStartWeek);
}

// Does not filter by the enabled flag, unlike `GetLeagueTournaments`.
LeagueList TournamentDatabaseSO::GetLeagueTournamentsForNation(const NationDefinitionSO* nation) const {
    LeagueList leagues;
    for (const auto* tournament : _tournaments) {
        const auto* league = AsLeague(tournament);
        if (league && BelongsTo(nation)(league)) leagues.push_back(league);
    }
    return Sorted(std::move(leagues),
                  [](const auto* a, const auto* b) { return a->GetLeagueTier() < b->GetLeagueTier(); });
}

// An unknown id becomes a null nation, to which nothing belongs, so the list is empty.
LeagueList TournamentDatabaseSO::GetLeagueTournamentsForNationId(int nationId) const {
    return GetLeagueTournamentsForNation(GetNationById(nationId));
}

std::vector<const KnockoutTournamentDefinitionSO*> TournamentDatabaseSO::GetDomesticCupsForNation(
    const NationDefinitionSO* nation) const {
    auto cups = Select<KnockoutTournamentDefinitionSO>(_tournaments, BelongsTo(nation));
    // Knockouts of other scopes can carry a nation too, so the nation alone does not make a
    // domestic cup.
    std::erase_if(cups, [](const auto* cup) { return !cup->IsDomesticCup(); });
    return Sorted(std::move(cups), ByDisplayName);
}

ClubList TournamentDatabaseSO::GetClubsForNation(const NationDefinitionSO* nation) const {
    return Sorted(SelectClubs(_clubs, BelongsTo(nation)), ByClubName);
}

ClubList TournamentDatabaseSO::GetDomesticClubsForNation(const NationDefinitionSO* nation) const {
    ClubList clubs = GetClubsForNation(nation);
    // Removal keeps the order of the rest, so the list needs no second sort.
    std::erase_if(clubs, [](const auto* club) { return club->GetIsNationalTeam(); });
    return clubs;
}

ClubList TournamentDatabaseSO::GetDomesticClubsForNationId(int nationId) const {
    return GetDomesticClubsForNation(GetNationById(nationId));
}

ClubList TournamentDatabaseSO::GetNationalTeamsForNation(const NationDefinitionSO* nation) const {
    const auto isWanted = [&](const auto* club) { return club->GetIsNationalTeam() && BelongsTo(nation)(club); };
    return Sorted(SelectClubs(_clubs, isWanted), ByRating);
}

ClubList TournamentDatabaseSO::GetParticipantsForContinent(Continent continent,
                                                           TournamentParticipantType participantType) const {
    // Without this return, teams of nations whose continent is not set would match.
    if (continent == Continent::None) return {};
    const bool nationalTeams = participantType == TournamentParticipantType::NationalTeam;
    const auto isWanted = [&](const auto* club) {
        // The nation is tested before it is used, so a club without one is left out.
        return club->GetIsNationalTeam() == nationalTeams && club->GetNation() &&
               club->GetNation()->GetContinent() == continent;
    };
    return Sorted(SelectClubs(_clubs, isWanted), ByRating);
}

// Scans the leagues in authored order and compares clubs by address, so the first league that
// lists the club wins, enabled or not. Null finds nothing, as club lists hold no null.
const LeagueTournamentDefinitionSO* TournamentDatabaseSO::GetLeagueForClub(const ClubDefinitionSO* club) const {
    for (const auto* tournament : _tournaments) {
        const auto* league = AsLeague(tournament);
        if (league && std::ranges::find(league->GetClubs(), club) != league->GetClubs().end()) return league;
    }
    return nullptr;
}

// Tier 0 is a real tier, so -1 is what tells a club without a league apart.
int TournamentDatabaseSO::GetLeagueTierForClub(const ClubDefinitionSO* club) const {
    const auto* league = GetLeagueForClub(club);
    return league ? league->GetLeagueTier() : -1;
}

// Fills all four maps in one pass over each list. They are cleared first because an invalidation
// only resets the flag and leaves the old entries in place.
void TournamentDatabaseSO::EnsureLookupIndexes() const {
    if (std::exchange(_indexed, true)) return;

    _nationsById.clear();
    // `try_emplace` keeps an existing entry, so the first of two nations with one id stays; clubs
    // and tournaments follow the same rule.
    for (const auto* nation : _nations) _nationsById.try_emplace(nation->GetNationId(), nation);

    _clubsById.clear();
    _nationalTeamsByNationId.clear();
    for (const auto* club : _clubs) {
        _clubsById.try_emplace(club->GetClubId(), club);
        // From here on only national teams with a nation matter; the club itself is indexed by id
        // already.
        if (!club->GetIsNationalTeam() || !club->GetNation()) continue;
        // A reference to the map's slot, which starts as null for a new nation. Teams rated 78,
        // then 84, then 80 leave the second one chosen.
        const auto*& chosen = _nationalTeamsByNationId[club->GetNation()->GetNationId()];
        if (!chosen || IsBetterNationalTeam(*club, *chosen)) chosen = club;
    }

    _tournamentsById.clear();
    for (const auto* tournament : _tournaments) {
        const std::string& id = tournament->GetTournamentId();
        // Blank ids stay out of the index, which is why `GetTournamentById` can answer null for
        // them without a lookup.
        if (!IsBlank(id)) _tournamentsById.try_emplace(id, tournament);
    }
}

}  // namespace pitchmoor
