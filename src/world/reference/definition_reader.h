#pragma once

#include <string_view>
#include <vector>

#include "engine/io/json_fields.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

/// Reads the keys of one JSON object of the world's files, turning ids into references to what the database holds.
class DefinitionReader {
public:
    using Entry = json_fields::Entry;

    DefinitionReader(const Entry& object, const TournamentDatabaseSO& database);

    /// An absent key leaves the value as it is.
    template <class Value>
    void operator()(std::string_view key, Value& value) const {
        With(key, [&](const Entry& entry) { Read(entry, value); });
    }

    /// Calls `visit` with the key's entry, if there is one.
    template <class Visit>
    void With(std::string_view key, Visit visit) const {
        const auto found = _object.json.find(key);
        if (found != _object.json.end() && !found->is_null()) visit(Entry(*found, _object, key));
    }

    /// Calls `visit` with each element of a list.
    template <class Visit>
    static void ForEach(const Entry& list, Visit visit) {
        list.Expect(list.json.is_array(), "a list");
        for (std::size_t i = 0; i < list.json.size(); ++i) visit(Entry(list, i));
    }

private:
    template <class Value>
    void Read(const Entry& entry, Value& value) const {
        json_fields::Read(entry, value);
    }
    template <class Element>
    void Read(const Entry& entry, std::vector<Element>& list) const {
        ForEach(entry, [&](const Entry& element) { Read(element, list.emplace_back()); });
    }
    void Read(const Entry& entry, const NationDefinitionSO*& nation) const;
    void Read(const Entry& entry, const ClubDefinitionSO*& club) const;
    void Read(const Entry& entry, const TournamentDefinitionSO*& tournament) const;
    void Read(const Entry& entry, const LeagueTournamentDefinitionSO*& league) const;
    void Read(const Entry& entry, const KnockoutTournamentDefinitionSO*& cup) const;
    void Read(const Entry& entry, TournamentEntryRule& rule) const;
    void Read(const Entry& entry, TournamentResultRule& rule) const;
    void Read(const Entry& entry, LeaguePositionRule& rule) const;

    const Entry& _object;
    const TournamentDatabaseSO& _database;
};

}  // namespace pitchmoor
