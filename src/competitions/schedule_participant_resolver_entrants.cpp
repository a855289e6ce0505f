/*
 * Picks the clubs that enter a cup. Clubs that already earned a place come first, then the entry
 * rules are read in turn, each turned into a list from a fixed club, a league table, another
 * tournament's placings, a nation or a continent. Rules that depend on another tournament use
 * their fallback clubs while its placings cannot be had. The lists are merged without duplicates
 * until the field is full.
 */
#include <algorithm>

#include "competitions/placings.h"
#include "competitions/schedule_participant_resolver.h"
#include "competitions/season_rosters.h"
#include "competitions/season_schedule_state.h"
#include "engine/core/log.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

/// At most `count` clubs, from a position that counts from 1.
ClubList Take(const ClubList& clubs, int startPosition, int count) {
    // Both clamps keep the range inside the list. Of 20 clubs, start 18 and count 5 give first =
    // 17 and 3 clubs; start 25 gives none, and start 0 is read as 1. A negative count gives an
    // empty list.
    const int size = static_cast<int>(clubs.size());
    const int first = std::clamp(startPosition - 1, 0, size);
    return {clubs.begin() + first, clubs.begin() + first + std::clamp(count, 0, size - first)};
}

// A null club becomes an empty list, because the merging code dereferences each entry.
ClubList ListOf(const ClubDefinitionSO* club) {
    return club ? ClubList{club} : ClubList();
}

ClubList FallBack(std::string_view source, const TournamentDefinitionSO& owner, const TournamentEntryRule& rule) {
    ClubList clubs = ScheduleParticipantResolver::ResolveFallbackParticipants(rule);
    if (clubs.empty()) {
        Log::Warning("ScheduleGeneratorV2: {} could not be resolved yet for rule '{}' in '{}'.", source,
                     rule.GetLabel(), owner.GetDisplayName());
    } else {
        Log::Warning("ScheduleGeneratorV2: {} unresolved for rule '{}' in '{}'. Using fallback clubs.", source,
                     rule.GetLabel(), owner.GetDisplayName());
    }
    return clubs;
}

}  // namespace

ClubList ScheduleParticipantResolver::ResolveParticipants(const TournamentDefinitionSO& owner,
                                                          const std::vector<TournamentEntryRule>& entryRules,
                                                          int expectedParticipantCount,
                                                          const StandingsByLeague& standingsByLeague) const {
    ClubList participants;
    // Returns true as soon as the field is full, even in mid-list. With 4 places and A, B already
    // in, the list B, C, D, E skips B, adds C and D, and leaves E out. Clubs are compared by id,
    // not by address.
    const auto fillsField = [&](const ClubList& clubs) {
        for (const auto* club : clubs) {
            if (std::ranges::count(participants, club->GetClubId(), &ClubDefinitionSO::GetClubId) > 0) continue;
            participants.push_back(club);
            if (std::ssize(participants) >= expectedParticipantCount) return true;
        }
        return false;
    };
    // Earned places go first, so that no rule can use them up.
    if (fillsField(_rosters.GetRuntimeQualifiedClubs(owner.GetTournamentId()))) return participants;
    for (const auto& rule : entryRules) {
        if (fillsField(ResolveRuleParticipants(owner, rule, standingsByLeague))) return participants;
    }
    // Reached when the rules ran out before the field was full. The short list is still returned,
    // so callers must cope with fewer clubs than expected.
    if (std::ssize(participants) != expectedParticipantCount) {
        Log::Warning("ScheduleGeneratorV2: Tournament '{}' expected {} participants but resolved {}. Teams: {}",
                     owner.GetDisplayName(), expectedParticipantCount, participants.size(),
                     JoinClubNames(participants, ", "));
    }
    return participants;
}

ClubList ScheduleParticipantResolver::ResolveRuleParticipants(const TournamentDefinitionSO& owner,
                                                              const TournamentEntryRule& rule,
                                                              const StandingsByLeague& standingsByLeague) const {
    switch (rule.GetSourceType()) {
        using enum TournamentEntrySourceType;
        case ManualClub: return ListOf(rule.GetManualClub());
        case LeaguePositions: {
            const auto* league = rule.GetSourceLeague();
            if (!league) return {};
            // A table passed in replaces the roster's list for that league; the lookup goes by the
            // definition's address. A league without a table falls back to the roster.
            const auto table = standingsByLeague.find(league);
            return Take(table != standingsByLeague.end() ? table->second : _rosters.GetLeagueClubsForSchedule(*league),
                        rule.GetStartPosition(), rule.GetSlotCount());
        }
        case CupWinner: {
            // The winner is the first entry of the cup's placings.
            const auto placings = TryGetTournamentPlacings(rule.GetSourceCup());
            return placings ? ListOf(placings->front()) : FallBack("Cup winner", owner, rule);
        }
        case HostNation: return ListOf(_database.GetNationalTeamForNation(rule.GetSourceNation()));
        case PreviousTournament: {
            const auto placings = TryGetTournamentPlacings(rule.GetSourceTournament());
            return placings ? Take(*placings, rule.GetStartPosition(), rule.GetSlotCount())
                            : FallBack("Previous tournament", owner, rule);
        }
        case ContinentQuota:
            return Take(_database.GetParticipantsForContinent(rule.GetContinent(), owner.GetParticipantType()), 1,
                        rule.GetSlotCount());
    }
    return {};
}

ClubList ScheduleParticipantResolver::ResolveFallbackParticipants(const TournamentEntryRule& rule) {
    // Duplicates go before the cut, so they use up no slot: A, A, B with 2 slots gives A and B.
    return Take(DistinctClubs(rule.GetFallbackClubs()), 1, rule.GetSlotCount());
}

bool ScheduleParticipantResolver::IsDynamicEntryRule(const TournamentEntryRule& rule) {
    return rule.IsLeaguePositionsRule() || rule.UsesResultBasedFallback() || rule.IsContinentQuotaRule();
}

std::optional<ClubList> ScheduleParticipantResolver::TryGetTournamentPlacings(
    const TournamentDefinitionSO* definition) const {
    // A null definition and a tournament that is not in this season's schedule end alike in no
    // placings, which sends the rule to its fallback.
    const auto* tournament = definition ? _seasonSchedule.GetTournamentById(definition->GetTournamentId()) : nullptr;
    return tournament ? pitchmoor::TryGetTournamentPlacings(_database, *tournament) : std::nullopt;
}

}  // namespace pitchmoor
