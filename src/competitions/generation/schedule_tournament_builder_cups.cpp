/*
 * Builds knockout cups, group cups with a bracket, and competitions of groups alone. Each
 * generator resolves the field, stops with an empty tournament if its size is wrong, and shuffles
 * it by the tournament id. Groups are played as round robins, one group after another, and a
 * bracket is reduced stage by stage until one slot is left. The bracket of a group cup is built in
 * advance from placeholders, so all its rounds exist before anyone has qualified. Every stage
 * starts from the weeks in which earlier rounds were placed, so the order of building matters.
 */
#include "competitions/generation/schedule_tournament_builder.h"
#include "competitions/generation/venue_balance.h"
#include "competitions/participant_keys.h"
#include "competitions/season_rosters.h"
#include "competitions/stage_names.h"
#include "engine/core/log.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

using Factory = ScheduleRoundFactory;

/// Logs an error when the field is not of the size that the competition is built for.
bool CheckParticipantCount(const EntryTournamentDefinitionSO& cup, const ClubList& participants) {
    // The size must match exactly: a field that is too large is refused just like one that is too
    // small.
    if (std::ssize(participants) == cup.GetParticipantCount()) return true;
    const bool listsTeams = cup.GetFormat() != TournamentFormat::GroupsOnly;
    Log::Error("ScheduleGeneratorV2: Could not resolve {} participants for tournament '{}'. Resolved {}.{}",
               cup.GetParticipantCount(), cup.GetDisplayName(), participants.size(),
               listsTeams ? " Teams: " + JoinClubNames(participants, "\n") : "");
    return false;
}

/// One stage of a bracket: who meets whom, and who stands in the next.
struct Stage {
    std::string name;
    // The first of each pair is at home in a single match and in the first leg.
    std::vector<std::pair<ParticipantSlot, ParticipantSlot>> ties;
    ParticipantSlots advancing;
};

// Two real sides make a tie, a side facing a bye goes through without a fixture, and two byes
// leave nobody. Six clubs padded to eight slots thus give two ties and two free passages, so four
// slots advance.
Stage PairSlots(ParticipantSlots slots) {
    if (slots.size() % 2 != 0) slots.push_back(Factory::CreateByeSlot());
    // The name follows the number of slots, byes included, so six clubs padded to eight play a
    // stage of eight.
    Stage stage{GetKnockoutStageName(static_cast<int>(slots.size()))};
    for (std::size_t i = 0; i < slots.size(); i += 2) {
        const ParticipantSlot& first = slots[i];
        const ParticipantSlot& second = slots[i + 1];
        if (!first.IsBye && !second.IsBye) {
            stage.ties.emplace_back(first, second);
            // The size is read after the tie is added, so winners are numbered from 1 in fixture
            // order. Only the key is set; the club id stays undecided.
            stage.advancing.push_back(
                {.ParticipantKey = GetKnockoutWinnerKey(stage.name, static_cast<int>(stage.ties.size()))});
        } else if (!first.IsBye || !second.IsBye) {
            // The whole slot is carried over, so a known club keeps its id and a placeholder its
            // key.
            stage.advancing.push_back(first.IsBye ? second : first);
        }
    }
    return stage;
}

ScheduleRoundState BuildSingleLeg(const TournamentDefinitionSO& owner, const Stage& stage, int number, int week,
                                  bool neutralVenue) {
    ScheduleRoundState round(number, week, owner.GetPreferredSlot(), stage.name);
    for (const auto& [home, away] : stage.ties) {
        Factory::AddStageFixture(owner.GetTournamentId(), stage.name, round, home, away, neutralVenue);
    }
    return round;
}

// Both rounds carry the same number and hold the ties in the same order, with home and away
// swapped in the second.
std::pair<ScheduleRoundState, ScheduleRoundState> BuildTwoLegs(const TournamentDefinitionSO& owner, const Stage& stage,
                                                               int number, int week, bool neutralVenue) {
    ScheduleRoundState firstLegs(number, week, owner.GetPreferredSlot(), stage.name + std::string(kFirstLegSuffix));
    // Counts from the week asked for the first legs, which are not placed yet at this point.
    ScheduleRoundState secondLegs(number, week + owner.GetWeekInterval(), owner.GetPreferredSlot(),
                                  stage.name + std::string(kSecondLegSuffix));
    for (const auto& [first, second] : stage.ties) {
        // The size is read before the leg is added, so the third tie gets 3. The leg suffixes keep
        // the two fixture ids apart, since round number and position are the same for both.
        const std::string tieKey = fmt::format("{}_{}", stage.name, firstLegs.GetFixtures().size() + 1);
        auto& firstLeg =
            Factory::AddStageFixture(owner.GetTournamentId(), tieKey + "_L1", firstLegs, first, second, neutralVenue);
        auto& secondLeg =
            Factory::AddStageFixture(owner.GetTournamentId(), tieKey + "_L2", secondLegs, second, first, neutralVenue);
        // Each leg points to the other. Both references are used before the next tie is appended,
        // which may move the fixtures already in a round.
        firstLeg.SetLinkedFixtureId(secondLeg.GetFixtureId());
        secondLeg.SetLinkedFixtureId(firstLeg.GetFixtureId());
    }
    return {std::move(firstLegs), std::move(secondLegs)};
}

}  // namespace

ClubList ScheduleTournamentBuilder::ResolveParticipants(const EntryTournamentDefinitionSO& cup) const {
    return _participantResolver.ResolveParticipants(cup, cup.GetEntryRules(), cup.GetParticipantCount());
}

TournamentScheduleState ScheduleTournamentBuilder::GenerateKnockoutSchedule(
    const KnockoutTournamentDefinitionSO& cup) const {
    return GenerateResolvedKnockoutSchedule(cup, ResolveParticipants(cup), cup.GetStartWeek(), /*shuffle=*/true);
}

TournamentScheduleState ScheduleTournamentBuilder::GenerateResolvedKnockoutSchedule(
    const KnockoutTournamentDefinitionSO& cup, ClubList participants, int startWeek, bool shuffle) const {
    TournamentScheduleState tournament = CreateTournament(cup);
    if (!CheckParticipantCount(cup, participants)) return tournament;
    // Shuffling comes before padding, so the draw also decides who gets a bye. Without it, the
    // clubs at the head of the list get them.
    if (shuffle) Shuffle(participants, cup.GetTournamentId());
    BuildKnockoutRounds(cup, tournament,
                        Factory::PadWithByesToNextPowerOfTwo(Factory::CreateKnownParticipantSlots(participants)),
                        {startWeek, cup.GetTwoLeggedRounds(), cup.GetNeutralVenueMatches()});
    return tournament;
}

// Each pass plays one stage and leaves the slots of the next. Eight clubs with one two-legged
// round give four ties over two legs, two semi-finals and a final: four rounds, numbered 1, 1, 2
// and 3. Fewer than two slots build nothing.
void ScheduleTournamentBuilder::BuildKnockoutRounds(const TournamentDefinitionSO& owner,
                                                    TournamentScheduleState& tournament, ParticipantSlots slots,
                                                    Bracket bracket) const {
    int week = bracket.startWeek;
    for (int number = 1; slots.size() >= 2; ++number) {
        // Must be read before the slots are moved away in the next step.
        const bool isFinal = slots.size() == 2;
        const Stage stage = PairSlots(std::move(slots));
        slots = stage.advancing;
        // A stage of byes alone adds no round and uses up neither a week nor a two-legged round,
        // though its number is skipped.
        if (stage.ties.empty()) continue;

        if (isFinal || bracket.twoLeggedRounds <= 0) {
            PlaceAndAdd(tournament, BuildSingleLeg(owner, stage, number, week, bracket.neutralVenue));
        } else {
            auto [firstLegs, secondLegs] = BuildTwoLegs(owner, stage, number, week, bracket.neutralVenue);
            // The first legs are added before the second are placed, or both could land on one time point.
            PlaceAndAdd(tournament, std::move(firstLegs));
            PlaceAndAdd(tournament, std::move(secondLegs));
            --bracket.twoLeggedRounds;
        }
        // Counts from where the last round was placed, which may differ from the week asked for.
        // If second legs land in week 12 and the interval is 2, the next stage asks for week 14.
        week = tournament.GetRounds().back().GetWeek() + owner.GetWeekInterval();
    }
}

TournamentScheduleState ScheduleTournamentBuilder::GenerateGroupKnockoutSchedule(
    const GroupKnockoutTournamentDefinitionSO& cup) const {
    TournamentScheduleState tournament = CreateTournament(cup);
    ClubList participants = ResolveParticipants(cup);
    if (!CheckParticipantCount(cup, participants)) return tournament;
    Shuffle(participants, cup.GetTournamentId());

    // Filled from counts alone in both branches: the slots stand for finishing places, not for
    // clubs.
    ParticipantSlots slots;
    if (cup.UsesLeaguePhaseMode()) {
        GenerateLeaguePhaseRounds(cup, tournament, participants);
        slots = Factory::CreateLeaguePhaseKnockoutSlots(cup.GetLeaguePhaseTeamsAdvancing());
    } else {
        GenerateGroups(cup, tournament,
                       Factory::CreateGroups(participants, cup.GetGroupCount(), cup.GetTeamsPerGroup()),
                       {cup.GetGenerateGroupReturnLegs(), cup.GetNeutralVenueGroupMatches()});
        slots = Factory::CreateGroupKnockoutSlots(cup.GetGroupCount(), cup.GetTeamsAdvancingPerGroup());
    }
    // If the last group round is in week 14 and the gap is 3, the bracket asks for week 17. With
    // no rounds there is no last week to count from, so the cup's own start is used.
    const int startWeek =
        tournament.GetRounds().empty() ? cup.GetStartWeek() : tournament.GetLastWeek() + cup.GetKnockoutWeekGap();
    BuildKnockoutRounds(cup, tournament, std::move(slots),
                        {startWeek, cup.GetTwoLeggedKnockoutRounds(), cup.GetNeutralVenueKnockoutMatches()});
    return tournament;
}

TournamentScheduleState ScheduleTournamentBuilder::GenerateGroupsOnlySchedule(
    const GroupTournamentDefinitionSO& cup) const {
    TournamentScheduleState tournament = CreateTournament(cup);
    ClubList participants = ResolveParticipants(cup);
    if (!CheckParticipantCount(cup, participants)) return tournament;
    Shuffle(participants, cup.GetTournamentId());
    // Groups may differ in size: ten clubs in four groups make 3, 3, 2 and 2, so the larger groups
    // also have more matchdays.
    for (int groupNumber = 1; const auto& group : Factory::CreateBalancedGroups(participants, cup.GetGroupCount()))
        GenerateGroupsOnlyGroupStageRounds(cup, tournament, group, groupNumber++);
    return tournament;
}

void ScheduleTournamentBuilder::GenerateGroupsOnlyGroupStageRounds(const GroupTournamentDefinitionSO& cup,
                                                                   TournamentScheduleState& tournament,
                                                                   ParticipantSlots group, int groupNumber) const {
    GenerateGroupStageRounds(cup, tournament, std::move(group), groupNumber,
                             {cup.GetGenerateGroupReturnLegs(), cup.GetNeutralVenueMatches()});
}

void ScheduleTournamentBuilder::GenerateGroups(const TournamentDefinitionSO& owner, TournamentScheduleState& tournament,
                                               const std::vector<ParticipantSlots>& groups, GroupRules rules) const {
    for (int groupNumber = 1; const auto& group : groups)
        GenerateGroupStageRounds(owner, tournament, group, groupNumber++, rules);
}

// Five clubs get a bye as sixth slot and play five matchdays, each club idle once; return legs add
// matchdays 6 to 10. The first half is built by rotation, the second copied from it.
void ScheduleTournamentBuilder::GenerateGroupStageRounds(const TournamentDefinitionSO& owner,
                                                         TournamentScheduleState& tournament, ParticipantSlots rotation,
                                                         int groupNumber, GroupRules rules) const {
    const std::string& id = owner.GetTournamentId();
    const std::string stageKey = fmt::format("G{}", groupNumber);
    // Taken from the whole group, so that a first-half round is placed with its idle club in mind
    // as well.
    const std::vector<int> clubIds = Factory::GetKnownClubIds(rotation);
    // Gives an empty round in the week asked for: with start week 10 and interval 2, matchday 3
    // asks for week 14. Return matchdays go on counting in the same way.
    const auto matchday = [&](int number) {
        return ScheduleRoundState(number, owner.GetStartWeek() + owner.GetWeekInterval() * (number - 1),
                                  owner.GetPreferredSlot(), GetGroupStageName(groupNumber, number), groupNumber);
    };
    if (rotation.size() % 2 != 0) rotation.push_back(Factory::CreateByeSlot());
    // With an even number of slots, everyone meets everyone once in one round fewer than there are
    // slots. The cast comes before the subtraction, so an empty group gives -1 and neither loop
    // runs.
    const int half = static_cast<int>(rotation.size()) - 1;
    // The tournament may already hold the rounds of earlier groups; this index marks where those
    // of this group begin.
    const std::size_t firstRound = tournament.GetRounds().size();

    for (int number = 1; number <= half; ++number) {
        PlaceAndAdd(
            tournament,
            Factory::BuildParticipantRoundRobinRound(id, stageKey, rotation, matchday(number), rules.neutralVenue),
            clubIds);
        // From 1 2 3 4 the order becomes 1 4 2 3, then 1 3 4 2. So 1 meets 4, then 3, then 2, and
        // no pairing comes twice.
        Factory::RotateRoundRobin(rotation);
    }
    // Must run before the return legs are made, as they mirror these fixtures. If sides were
    // swapped afterwards, a pair could play both legs at the same home.
    BalanceHomeAwayAcrossRounds(std::span(tournament.GetRounds()).subspan(firstRound));
    if (!rules.returnLegs) return;

    for (int i = 0; i < half; ++i) {
        ScheduleRoundState round = matchday(half + 1 + i);
        // The round is looked up again for each matchday, because adding a return round may move
        // the stored ones.
        for (const auto& first : tournament.GetRounds()[firstRound + i].GetFixtures()) {
            Factory::AddStageFixture(id, stageKey, round, {first.GetAwayClubId(), first.GetAwayParticipantKey()},
                                     {first.GetHomeClubId(), first.GetHomeParticipantKey()}, rules.neutralVenue);
        }
        PlaceAndAdd(tournament, std::move(round));
    }
}

}  // namespace pitchmoor
