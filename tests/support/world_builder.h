/*
 * Fills a tournament database step by step and hands out references to the definitions inside it.
 * Nations come first, then leagues, which create their clubs, and then cups, whose entry rules
 * point at leagues, clubs or other tournaments. Definitions refer to each other by address, so
 * pass on the references returned here and not copies. The database is shared, so it can outlive
 * the builder.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/reference/tournament_database.h"

namespace pitchmoor {

/// Builds a small valid world in code. Every call hands back its definition, to be adjusted before the world is used:
///
///     WorldBuilder world;
///     auto& england = world.Nation("England");
///     auto& top = world.League("top", england, 0, {80, 75, 70, 65});
///     world.Cup("cup", england, {WorldBuilder::Positions(top, 1, 4)})._twoLeggedRounds = 1;
class WorldBuilder {
public:
    using Entries = std::vector<TournamentEntryRule>;

    // Far above the club ids, which count up from 0, so the two ranges do not meet in a small
    // world.
    static constexpr int kFirstNationalTeamId = 100000;

    // Only the pointer is const; the database behind it can still be changed.
    const std::shared_ptr<TournamentDatabaseSO> database = std::make_shared<TournamentDatabaseSO>();

    /// Nations are numbered from 0.
    NationDefinitionSO& Nation(const std::string& name, Continent continent = Continent::Europe) {
        // The id is the number of nations so far: the first gets 0, the second 1.
        return database->AddNation({._nationId = static_cast<int>(database->GetNations().size()),
                                    ._nationName = name,
                                    ._continent = continent,
                                    ._flag = "Flags/" + name,
                                    ._firstNamesFile = std::make_shared<std::string>("Ben\nCal\nDan"),
                                    ._lastNamesFile = std::make_shared<std::string>("Ash\nBirch\nCole")});
    }

    /// Clubs are numbered from 0 and called "Club 0", "Club 1" and so on.
    ClubDefinitionSO& Team(const NationDefinitionSO& nation, int rating = kDefaultClubRating) {
        // Read before the count goes up, so name, abbreviation and id agree: "Club 7", "C7" and 7.
        const std::string number = std::to_string(_clubCount);
        return database->AddClub({._clubId = _clubCount++,
                                  ._clubName = "Club " + number,
                                  ._abbreviation = "C" + number,
                                  ._rating = rating,
                                  ._nation = &nation});
    }

    ClubDefinitionSO& NationalTeam(const NationDefinitionSO& nation, int rating = kDefaultClubRating) {
        // Nation 1 gets 100001. The club count is left alone, so national teams leave no gaps in
        // the club ids.
        return database->AddClub({._clubId = kFirstNationalTeamId + nation._nationId,
                                  ._clubName = nation._nationName,
                                  ._abbreviation = nation._nationName.substr(0, 3),
                                  ._rating = rating,
                                  ._isNationalTeam = true,
                                  ._nation = &nation});
    }

    /// A league with a new club for each rating.
    LeagueTournamentDefinitionSO& League(const std::string& id, const NationDefinitionSO& nation, int tier,
                                         const std::vector<int>& ratings) {
        auto& league = Tournament<LeagueTournamentDefinitionSO>(id);
        league._nation = &nation;
        league._leagueTier = tier;
        // The ratings' order is also the order of the ids: for {80, 75} in a new world, club 0 has
        // 80 and club 1 has 75.
        for (const int rating : ratings) league._clubs.push_back(&Team(nation, rating));
        return league;
    }

    KnockoutTournamentDefinitionSO& Cup(const std::string& id, const NationDefinitionSO& nation,
                                        const Entries& entries) {
        // The cup gets its size from the entries, so they have to supply as many clubs as it
        // should have.
        auto& cup = Entered<KnockoutTournamentDefinitionSO>(id, TournamentScope::DomesticCup, entries);
        cup._nation = &nation;
        return cup;
    }

    /// A midweek competition with as many participants as its rules supply.
    template <class Format>
    Format& Entered(const std::string& id, TournamentScope scope, const Entries& entries) {
        auto& tournament = Tournament<Format>(id);
        tournament._scope = scope;
        // Relies on the order of the enum: this scope and those after it are treated as contests
        // of national teams.
        if (scope >= TournamentScope::ContinentalNationalTeam)
            tournament._participantType = TournamentParticipantType::NationalTeam;
        tournament._preferredSlot = CalendarSlotType::Midweek;
        tournament._entryRules = entries;
        tournament._participantCount = 0;
        // Adds up the slots once: rules for 4 and 2 places make 6 participants. Whoever changes
        // the rules or their slots afterwards has to adjust this count as well.
        for (const auto& entry : entries) tournament._participantCount += entry._slotCount;
        return tournament;
    }

    /// Any format with its defaults; the id is its name too.
    template <class Format>
    Format& Tournament(const std::string& id) {
        auto& tournament = database->AddTournament<Format>();
        // Set a different `_displayName` on the returned definition if the two should differ.
        tournament._tournamentId = tournament._displayName = id;
        return tournament;
    }

    // Entry rules
    static TournamentEntryRule Manual(const ClubDefinitionSO& club) { return {._manualClub = &club}; }
    // Takes a first place and a number of places, not a last place: start 5 with 2 slots means
    // places 5 and 6.
    static TournamentEntryRule Positions(const LeagueTournamentDefinitionSO& league, int start, int slots) {
        return {._sourceType = Source::LeaguePositions,
                ._sourceLeague = &league,
                ._startPosition = start,
                ._slotCount = slots};
    }
    static TournamentEntryRule Winner(const KnockoutTournamentDefinitionSO& cup, const ClubList& fallback = {}) {
        return {._sourceType = Source::CupWinner, ._sourceCup = &cup, ._fallbackClubs = fallback};
    }
    static TournamentEntryRule Host(const NationDefinitionSO& nation) {
        return {._sourceType = Source::HostNation, ._sourceNation = &nation};
    }
    // Accepts a tournament of any format, where `Positions` needs a league and `Winner` a knockout
    // cup. Start and slots are passed on as in `Positions`.
    static TournamentEntryRule Placings(const TournamentDefinitionSO& source, int start, int slots,
                                        const ClubList& fallback = {}) {
        return {._sourceType = Source::PreviousTournament,
                ._sourceTournament = &source,
                ._startPosition = start,
                ._slotCount = slots,
                ._fallbackClubs = fallback};
    }
    // Names no source definition, so it can be written before any tournament exists.
    static TournamentEntryRule Quota(Continent continent, int slots) {
        return {._sourceType = Source::ContinentQuota, ._continent = continent, ._slotCount = slots};
    }

private:
    using Source = TournamentEntrySourceType;

    // The id of the next club. It is shared by all leagues of this builder, so a club id is not
    // used twice.
    int _clubCount = 0;
};

}  // namespace pitchmoor
