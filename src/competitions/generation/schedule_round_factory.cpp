/*
 * Builds the rounds, fixtures and participant slots from which schedules are made. League rounds
 * work on club ids, while stage rounds work on slots that may name a club, a place still to be
 * decided or a bye. Both go through the same pairing, and fixtures are numbered by their place in
 * the round. The group and knockout helpers arrange slots so that neighbours form a pair or a
 * group is filled in order.
 */
#include "competitions/generation/schedule_round_factory.h"

#include <bit>

#include <fmt/compile.h>

#include "competitions/participant_keys.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {
namespace {

/// Calls `meet(home, away)` for each pair of the rotation; the venues alternate from pair to pair and round to round.
template <class Member, class Meet>
void PairRotation(const std::vector<Member>& rotation, ScheduleRoundState& round, Meet meet) {
    // Pairs the outermost members and moves inwards; the caller must rotate the members between
    // rounds. For A, B, C, D round 1 gives A at home to D and C at home to B, and round 2 with the
    // same order would swap both venues. An odd count leaves the middle member out, so the gap or
    // bye has to be in the rotation already.
    const int count = static_cast<int>(rotation.size());
    round.GetFixtures().reserve(count / 2);
    for (int i = 0; i < count / 2; ++i) {
        const Member& first = rotation[i];
        const Member& second = rotation[count - 1 - i];
        const bool firstAtHome = (round.GetRoundNumber() + i) % 2 != 0;
        meet(firstAtHome ? first : second, firstAtHome ? second : first);
    }
}

// Fills one group after another in the order of the list. When clubs run out, the later groups
// stay short or empty; clubs beyond the total size are left out. A negative group count gives no
// groups.
template <class Size>
std::vector<ParticipantSlots> SplitIntoGroups(const ClubList& participants, int groupCount, Size sizeOfGroup) {
    std::vector<ParticipantSlots> groups(std::max(groupCount, 0));
    auto club = participants.begin();
    for (int group = 0; group < groupCount; ++group) {
        while (std::ssize(groups[group]) < sizeOfGroup(group) && club != participants.end()) {
            groups[group].push_back(ScheduleRoundFactory::CreateKnownParticipantSlot(**club++));
        }
    }
    return groups;
}

/// Through a buffer, so that each of a season's many ids is allocated once and at its size.
template <class Format, class... Args>
std::string FormatId(const Format& format, const Args&... args) {
    fmt::memory_buffer id;
    fmt::format_to(fmt::appender(id), format, args...);
    return fmt::to_string(id);
}

// Must be read before the fixture is added. Pairs with a gap or bye add nothing, so they leave no
// hole in the numbering.
int NextFixtureIndex(const ScheduleRoundState& round) {
    return static_cast<int>(round.GetFixtures().size());
}

}  // namespace

ScheduleRoundState ScheduleRoundFactory::BuildLeagueRound(std::string_view tournamentId,
                                                          const std::vector<int>& rotation, ScheduleRoundState round,
                                                          bool neutralVenue) {
    PairRotation(rotation, round, [&](int home, int away) {
        // The club drawn against the gap sits out this round.
        if (home != kGap && away != kGap) AddClubFixture(tournamentId, round, home, away, neutralVenue);
    });
    return round;
}

ScheduleRoundState ScheduleRoundFactory::BuildParticipantRoundRobinRound(std::string_view tournamentId,
                                                                         std::string_view stageKey,
                                                                         const ParticipantSlots& rotation,
                                                                         ScheduleRoundState round, bool neutralVenue) {
    PairRotation(rotation, round, [&](const ParticipantSlot& home, const ParticipantSlot& away) {
        if (!home.IsBye && !away.IsBye) AddStageFixture(tournamentId, stageKey, round, home, away, neutralVenue);
    });
    return round;
}

void ScheduleRoundFactory::AddClubFixture(std::string_view tournamentId, ScheduleRoundState& round, int homeClubId,
                                          int awayClubId, bool neutralVenue) {
    const int number = round.GetRoundNumber();
    round.GetFixtures().emplace_back(
        BuildFixtureId(tournamentId, number, NextFixtureIndex(round), homeClubId, awayClubId), round.GetWeek(),
        round.GetSlot(), number, homeClubId, awayClubId, neutralVenue);
}

// The returned reference points into the round's fixtures, so adding another one may invalidate
// it.
ScheduledFixtureState& ScheduleRoundFactory::AddStageFixture(std::string_view tournamentId, std::string_view stageKey,
                                                             ScheduleRoundState& round, const ParticipantSlot& home,
                                                             const ParticipantSlot& away, bool neutralVenue) {
    const int number = round.GetRoundNumber();
    round.AddFixture(CreateFixture(BuildStageFixtureId(tournamentId, stageKey, number, NextFixtureIndex(round)),
                                   round.GetWeek(), round.GetSlot(), number, home, away, neutralVenue));
    return round.GetFixtures().back();
}

ScheduledFixtureState ScheduleRoundFactory::CreateFixture(std::string fixtureId, int week, CalendarSlotType slot,
                                                          int roundNumber, const ParticipantSlot& home,
                                                          const ParticipantSlot& away, bool neutralVenue) {
    // Both the ids and the keys are passed on, so that a side without a club yet can still be
    // identified by its key.
    return ScheduledFixtureState(std::move(fixtureId), week, slot, roundNumber, home.ClubId, away.ClubId,
                                 home.ParticipantKey, away.ParticipantKey, neutralVenue);
}

std::string ScheduleRoundFactory::BuildFixtureId(std::string_view tournamentId, int roundNumber, int fixtureIndex,
                                                 int homeClubId, int awayClubId) {
    // For tournament "cup", round 3, the first fixture and clubs 12 and 7 this gives
    // "cup_3_0_12_7".
    return FormatId(FMT_COMPILE("{}_{}_{}_{}_{}"), tournamentId, roundNumber, fixtureIndex, homeClubId, awayClubId);
}

std::string ScheduleRoundFactory::BuildStageFixtureId(std::string_view tournamentId, std::string_view stageKey,
                                                      int roundNumber, int fixtureIndex) {
    // No club ids go in, since the sides may be undecided. Stage "Group A" of "cup" gives
    // "cup_Group_A_2_0" for the first fixture of round 2.
    return FormatId(FMT_COMPILE("{}_{}_{}_{}"), tournamentId, SanitizeKey(stageKey), roundNumber, fixtureIndex);
}

// "Semi-final 1/2" becomes "Semi_final_1_2". Keys that differ only in the replaced characters come
// out equal, so the stages of a tournament need keys that differ in more than that.
std::string ScheduleRoundFactory::SanitizeKey(std::string_view text) {
    std::string key(text);
    std::ranges::replace_if(
        key, [](char c) { return c == ' ' || c == '-' || c == '/'; }, '_');
    return key;
}

ParticipantSlot ScheduleRoundFactory::CreateKnownParticipantSlot(const ClubDefinitionSO& club) {
    return {club.GetClubId(), club.GetClubName()};
}

ParticipantSlots ScheduleRoundFactory::CreateKnownParticipantSlots(const ClubList& clubs) {
    ParticipantSlots slots;
    for (const auto* club : clubs) slots.push_back(CreateKnownParticipantSlot(*club));
    return slots;
}

ParticipantSlot ScheduleRoundFactory::CreateByeSlot() {
    return {.ParticipantKey = std::string(kByeKey), .IsBye = true};
}

// Byes and undecided slots, whose id is negative, are dropped, so the result may be shorter than
// `slots`.
std::vector<int> ScheduleRoundFactory::GetKnownClubIds(const ParticipantSlots& slots) {
    std::vector<int> clubIds;
    for (const auto& slot : slots) {
        if (!slot.IsBye && slot.ClubId >= 0) clubIds.push_back(slot.ClubId);
    }
    return clubIds;
}

std::vector<ParticipantSlots> ScheduleRoundFactory::CreateGroups(const ClubList& participants, int groupCount,
                                                                 int teamsPerGroup) {
    // Ten clubs in three groups of three leave the tenth out; eight give groups of 3, 3 and 2.
    return SplitIntoGroups(participants, groupCount, [&](int) { return teamsPerGroup; });
}

std::vector<ParticipantSlots> ScheduleRoundFactory::CreateBalancedGroups(const ClubList& participants, int groupCount) {
    const int count = static_cast<int>(participants.size());
    // The first groups take one club each from the remainder: ten clubs in four groups give 3, 3,
    // 2 and 2. With no groups this function isn't called, so it never divides by zero.
    return SplitIntoGroups(participants, groupCount,
                           [&](int group) { return count / groupCount + (group < count % groupCount ? 1 : 0); });
}

ParticipantSlots ScheduleRoundFactory::CreateGroupKnockoutSlots(int groupCount, int teamsAdvancingPerGroup) {
    ParticipantSlots slots;
    const auto add = [&](int position, int group) {
        slots.push_back({.ParticipantKey = GetGroupParticipantKey(position, group)});
    };
    // Groups are taken two at a time, hence the even count. Four groups give winner 1, runner-up
    // 2, winner 2, runner-up 1, and then the same for groups 3 and 4.
    if (teamsAdvancingPerGroup == 2 && groupCount % 2 == 0) {
        // Each winner meets the runner-up of the neighbouring group.
        for (int group = 1; group < groupCount; group += 2) {
            add(1, group);
            add(2, group + 1);
            add(1, group + 1);
            add(2, group);
        }
        return slots;
    }
    // Otherwise all winners come first, then all runners-up, and so on, each in group order.
    for (int position = 1; position <= teamsAdvancingPerGroup; ++position) {
        for (int group = 1; group <= groupCount; ++group) add(position, group);
    }
    return slots;
}

ParticipantSlots ScheduleRoundFactory::CreateLeaguePhaseKnockoutSlots(int teamsAdvancing) {
    ParticipantSlots slots;
    for (int position = 1; position <= teamsAdvancing; ++position) {
        slots.push_back({.ParticipantKey = GetLeaguePhaseParticipantKey(position)});
    }
    return slots;
}

// The byes go directly behind the first slots, so the earliest entries skip a round. Six slots
// need two byes: slot 1, bye, slot 2, bye, then slots 3 to 6. There are always fewer byes than
// slots, so no two byes meet; an empty list stays empty.
ParticipantSlots ScheduleRoundFactory::PadWithByesToNextPowerOfTwo(const ParticipantSlots& slots) {
    const int count = static_cast<int>(slots.size());
    const int byes = NextPowerOfTwo(count) - count;
    ParticipantSlots padded;
    for (int i = 0; i < count; ++i) {
        padded.push_back(slots[i]);
        if (i < byes) padded.push_back(CreateByeSlot());
    }
    return padded;
}

int ScheduleRoundFactory::NextPowerOfTwo(int value) {
    // The floor of 1 also keeps a negative value from turning into a huge unsigned one. 5 gives 8,
    // 8 stays 8 and 0 gives 1.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(value, 1))));
}

}  // namespace pitchmoor
