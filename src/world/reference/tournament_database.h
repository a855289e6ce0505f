#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "world/reference/tournament_definition.h"

namespace pitchmoor {

/// Owns all nations, clubs and competitions, in authored order. No query fails: it gives null, an empty list or -1.
class TournamentDatabaseSO {
public:
    // Building. A definition never moves. Changing its id, or a national team, after a lookup needs
    // `InvalidateLookupIndexes`.
    NationDefinitionSO& AddNation(NationDefinitionSO nation = {}) { return Add(std::move(nation), _nations); }
    ClubDefinitionSO& AddClub(ClubDefinitionSO club = {}) { return Add(std::move(club), _clubs); }
    template <class Format>
    Format& AddTournament() {
        return Add(Format(), _tournaments);
    }

    const NationList& GetNations() const { return _nations; }
    /// National teams included.
    const ClubList& GetClubs() const { return _clubs; }
    const TournamentList& GetTournaments() const { return _tournaments; }

    // Indexed lookups. Of two with one id the first is found.
    const NationDefinitionSO* GetNationById(int nationId) const;
    const ClubDefinitionSO* GetClubById(int clubId) const;
    const TournamentDefinitionSO* GetTournamentById(std::string_view tournamentId) const;
    /// The best rated, should a nation have several.
    const ClubDefinitionSO* GetNationalTeamForNationId(int nationId) const;
    const ClubDefinitionSO* GetNationalTeamForNation(const NationDefinitionSO* nation) const;

    // Enabled competitions, by start week and name
    TournamentList GetTournamentsOrdered() const;
    LeagueList GetLeagueTournaments() const;

    // A nation's competitions, enabled or not: leagues from the top, cups by name
    LeagueList GetLeagueTournamentsForNation(const NationDefinitionSO* nation) const;
    LeagueList GetLeagueTournamentsForNationId(int nationId) const;
    std::vector<const KnockoutTournamentDefinitionSO*> GetDomesticCupsForNation(const NationDefinitionSO* nation) const;

    // Clubs by name
    ClubList GetClubsForNation(const NationDefinitionSO* nation) const;
    ClubList GetDomesticClubsForNation(const NationDefinitionSO* nation) const;
    ClubList GetDomesticClubsForNationId(int nationId) const;

    // Teams by rating, best first, and name
    ClubList GetNationalTeamsForNation(const NationDefinitionSO* nation) const;
    ClubList GetParticipantsForContinent(Continent continent, TournamentParticipantType participantType) const;

    // Authored membership, not that of the running season
    const LeagueTournamentDefinitionSO* GetLeagueForClub(const ClubDefinitionSO* club) const;
    int GetLeagueTierForClub(const ClubDefinitionSO* club) const;
    bool ClubIsAssignedToLeague(const ClubDefinitionSO* club) const { return GetLeagueForClub(club) != nullptr; }

    void EnsureLookupIndexes() const;
    void InvalidateLookupIndexes() { _indexed = false; }

    /// Replaces `messages` by every problem of the data; true when there is none.
    bool TryValidate(ValidationMessages& messages) const;
    /// Validates and logs the outcome, for authors.
    void ValidateDatabase() const;

private:
    template <class Definition, class List>
    Definition& Add(Definition definition, List& list) {
        const auto owned = std::make_shared<Definition>(std::move(definition));
        _owned.push_back(owned);
        list.push_back(owned.get());
        InvalidateLookupIndexes();
        return *owned;
    }

    std::vector<std::shared_ptr<void>> _owned;
    NationList _nations;
    ClubList _clubs;
    TournamentList _tournaments;

    mutable bool _indexed = false;
    mutable std::unordered_map<int, const NationDefinitionSO*> _nationsById;
    mutable std::unordered_map<int, const ClubDefinitionSO*> _clubsById;
    mutable std::unordered_map<int, const ClubDefinitionSO*> _nationalTeamsByNationId;
    mutable std::map<std::string, const TournamentDefinitionSO*, std::less<>> _tournamentsById;
};

}  // namespace pitchmoor
