#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/schedule_round_state.h"
#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

/// A place in a group or a bracket: a known club, a placeholder or a bye.
struct ParticipantSlot {
    int ClubId = kUndecidedClub;
    std::string ParticipantKey;
    bool IsBye = false;
};

using ParticipantSlots = std::vector<ParticipantSlot>;

/// Makes rounds, fixtures, their ids and the slots from which they are paired.
class ScheduleRoundFactory {
public:
    /// Stands in a rotation of club ids where an odd number of clubs leaves one idle.
    static constexpr int kGap = -1;

    // Round robins. Each fills an empty round by pairing the rotation from its two ends inwards.
    static ScheduleRoundState BuildLeagueRound(std::string_view tournamentId, const std::vector<int>& rotation,
                                               ScheduleRoundState round, bool neutralVenue);
    static ScheduleRoundState BuildParticipantRoundRobinRound(std::string_view tournamentId, std::string_view stageKey,
                                                              const ParticipantSlots& rotation,
                                                              ScheduleRoundState round, bool neutralVenue);
    /// The circle method: the first stays and the last comes second.
    template <class Member>
    static void RotateRoundRobin(std::vector<Member>& rotation) {
        if (rotation.size() > 2) std::rotate(rotation.begin() + 1, rotation.end() - 1, rotation.end());
    }

    // Fixtures. These append one to the round, whose number, time point and length go into it.
    static void AddClubFixture(std::string_view tournamentId, ScheduleRoundState& round, int homeClubId, int awayClubId,
                               bool neutralVenue);
    static ScheduledFixtureState& AddStageFixture(std::string_view tournamentId, std::string_view stageKey,
                                                  ScheduleRoundState& round, const ParticipantSlot& home,
                                                  const ParticipantSlot& away, bool neutralVenue);
    static ScheduledFixtureState CreateFixture(std::string fixtureId, int week, CalendarSlotType slot, int roundNumber,
                                               const ParticipantSlot& home, const ParticipantSlot& away,
                                               bool neutralVenue);

    // Ids
    static std::string BuildFixtureId(std::string_view tournamentId, int roundNumber, int fixtureIndex, int homeClubId,
                                      int awayClubId);
    static std::string BuildStageFixtureId(std::string_view tournamentId, std::string_view stageKey, int roundNumber,
                                           int fixtureIndex);
    static std::string SanitizeKey(std::string_view text);

    // Slots
    static ParticipantSlot CreateKnownParticipantSlot(const ClubDefinitionSO& club);
    static ParticipantSlots CreateKnownParticipantSlots(const ClubList& clubs);
    static ParticipantSlot CreateByeSlot();
    static std::vector<int> GetKnownClubIds(const ParticipantSlots& slots);

    // Groups, filled in list order
    static std::vector<ParticipantSlots> CreateGroups(const ClubList& participants, int groupCount, int teamsPerGroup);
    /// The first groups take one more where the numbers do not divide.
    static std::vector<ParticipantSlots> CreateBalancedGroups(const ClubList& participants, int groupCount);

    // Brackets, whose slots meet two by two
    static ParticipantSlots CreateGroupKnockoutSlots(int groupCount, int teamsAdvancingPerGroup);
    static ParticipantSlots CreateLeaguePhaseKnockoutSlots(int teamsAdvancing);
    /// The first slots get the byes.
    static ParticipantSlots PadWithByesToNextPowerOfTwo(const ParticipantSlots& slots);
    static int NextPowerOfTwo(int value);
};

}  // namespace pitchmoor
