/*
 * Resolves the ids found in JSON entries to pointers held by the database, and fills rule structs
 * key by key. The reader's call operator finds a key and picks a `Read` overload by the type of
 * the target; for a rule that overload builds a nested reader over the entry, so lists of rules
 * and of references recurse through the same set. Whatever an id names has to be in the database
 * before the entry is read.
 */
#include "world/reference/definition_reader.h"

namespace pitchmoor {
namespace {

// The id type cannot be deduced from the entry, so callers name it: int for nations and clubs, a
// string for tournaments.
template <class Id>
Id ReadId(const json_fields::Entry& entry) {
    Id id{};
    json_fields::Read(entry, id);
    return id;
}

// An unknown id and the id of a tournament of another format both end as null here, so they meet
// the same expectation.
template <class Format>
const Format* ReadTournament(const json_fields::Entry& entry, const TournamentDatabaseSO& database,
                             std::string_view expectation) {
    const auto* match = dynamic_cast<const Format*>(database.GetTournamentById(ReadId<std::string>(entry)));
    entry.Expect(match, expectation);
    return match;
}

}  // namespace

// Keeps references to both arguments, so the entry and the database must outlive the reader.
DefinitionReader::DefinitionReader(const Entry& object, const TournamentDatabaseSO& database)
    : _object(object), _database(database) {
    object.Expect(object.json.is_object(), "an object");
}

void DefinitionReader::Read(const Entry& entry, const NationDefinitionSO*& nation) const {
    nation = _database.GetNationById(ReadId<int>(entry));
    entry.Expect(nation, "the id of a nation");
}

void DefinitionReader::Read(const Entry& entry, const ClubDefinitionSO*& club) const {
    club = _database.GetClubById(ReadId<int>(entry));
    entry.Expect(club, "the id of a club");
}

// Asks for the base type, so a tournament of whatever format is accepted.
void DefinitionReader::Read(const Entry& entry, const TournamentDefinitionSO*& tournament) const {
    tournament = ReadTournament<TournamentDefinitionSO>(entry, _database, "the id of a tournament");
}

void DefinitionReader::Read(const Entry& entry, const LeagueTournamentDefinitionSO*& league) const {
    league = ReadTournament<LeagueTournamentDefinitionSO>(entry, _database, "the id of a league");
}

void DefinitionReader::Read(const Entry& entry, const KnockoutTournamentDefinitionSO*& cup) const {
    cup = ReadTournament<KnockoutTournamentDefinitionSO>(entry, _database, "the id of a knockout");
}

void DefinitionReader::Read(const Entry& entry, TournamentEntryRule& rule) const {
    const DefinitionReader field(entry, _database);
    field("label", rule._label);
    field("sourceType", rule._sourceType);
    field("manualClub", rule._manualClub);
    field("sourceNation", rule._sourceNation);
    field("sourceLeague", rule._sourceLeague);
    field("sourceCup", rule._sourceCup);
    field("sourceTournament", rule._sourceTournament);
    field("continent", rule._continent);
    field("startPosition", rule._startPosition);
    field("slotCount", rule._slotCount);
    // Elements are appended to what the list already holds, not put in its place.
    field("fallbackClubs", rule._fallbackClubs);
}

void DefinitionReader::Read(const Entry& entry, TournamentResultRule& rule) const {
    const DefinitionReader field(entry, _database);
    field("label", rule._label);
    field("finalPosition", rule._finalPosition);
    field("outcomeType", rule._outcomeType);
    field("targetLeagueTier", rule._targetLeagueTier);
    field("targetTournament", rule._targetTournament);
}

void DefinitionReader::Read(const Entry& entry, LeaguePositionRule& rule) const {
    const DefinitionReader field(entry, _database);
    field("label", rule._label);
    field("startPosition", rule._startPosition);
    field("endPosition", rule._endPosition);
    field("outcomeType", rule._outcomeType);
    field("targetLeagueTier", rule._targetLeagueTier);
    field("targetTournament", rule._targetTournament);
    field("playoffSeedStart", rule._playoffSeedStart);
}

}  // namespace pitchmoor
