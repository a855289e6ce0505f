/*
 * Checks authored nations, clubs and tournaments and returns a message for each broken rule,
 * without stopping at the first. Each tournament format starts from the messages of the base
 * check, adds its own field tests and then hands itself to the helpers for members, schedule,
 * groups or entry slots. The helpers share one `Findings`, which prefixes the asset name and is
 * emptied by `Take` at the end. Nothing here changes a definition.
 */
#include <bit>
#include <cstdint>
#include <unordered_set>

#include "engine/text/strings.h"
#include "world/reference/findings.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

// How the sum of entry slots must relate to the participant count: plain knockouts may leave
// places open, while both group formats need an exact fit.
enum class Slots { MayFallShort, MustMatch };

// A power of two has a single bit set: 8 passes, while 6 (binary 110) does not. The lower bound
// comes first because 1 also has a single bit, and because it keeps negative numbers from reaching
// the unsigned cast.
bool FillsBracket(std::int64_t teams) {
    return teams >= 2 && std::has_single_bit(static_cast<std::uint64_t>(teams));
}

// Relies on the rule that a club list holds no null, as each club is used without a test.
void CheckMembers(const LeagueTournamentDefinitionSO& league, Findings& report) {
    report.If(league.GetClubs().size() < 2, "A league needs at least 2 clubs.");
    std::unordered_set<int> ids;
    for (const auto* club : league.GetClubs()) {
        report.If(club->GetIsNationalTeam(), "{} is marked as a national team and cannot be in a league.",
                  club->GetClubName());
        // Nations are compared by address. A league without a nation skips this test, since its
        // own missing nation is reported already; a club without one counts as different.
        report.If(league.GetNation() && club->GetNation() != league.GetNation(),
                  "{} belongs to a different nation asset.", club->GetClubName());
        // The insertion runs for each club, as it is an argument of the call, and fails for an id
        // seen before. Ids 5, 7, 5 give one message, at the third club.
        report.If(!ids.insert(club->GetClubId()).second, "Duplicate club ID {} in league.", club->GetClubId());
    }
}

// The two scheduling modes have separate rules, so the fixed mode returns before the random
// opponent tests.
void CheckSchedule(const LeagueTournamentDefinitionSO& league, Findings& report) {
    if (!league.UsesRandomOpponentsMode()) {
        const int week = league.GetSecondPhaseStartWeek();
        // A second phase week of -1 passes whatever the start week is. Otherwise it must be
        // strictly later: with a start in week 10, week 10 is reported and week 11 is not.
        report.If(week != -1 && week <= league.GetStartWeek(),
                  "Second phase start week must be after the first phase start week.");
        return;
    }
    // The signed size keeps the comparison with `rounds` free of a signed to unsigned conversion,
    // which would turn a negative round count into a huge one.
    const auto clubs = std::ssize(league.GetClubs());
    const int rounds = league.GetRandomOpponentRounds();
    report.If(rounds < 1, "Random opponent rounds must be at least 1.");
    report.If(league.GetGenerateReturnLegs(), "Random opponents mode does not support return legs.");
    report.If(clubs % 2 != 0, "Random opponents mode currently requires an even number of clubs.");
    // A club has one opponent fewer than there are clubs: with 8 clubs, 7 rounds pass and 8 are
    // reported.
    report.If(rounds >= clubs, "Random opponents rounds cannot exceed clubs count minus one.");
}

// The bounds work together: with 36 participants, 8 rounds and 16 teams advancing pass, while 24
// advancing fail as no power of two and 64 as more than take part.
void CheckLeaguePhase(const GroupKnockoutTournamentDefinitionSO& tournament, Findings& report) {
    const int participants = tournament.GetParticipantCount();
    const int rounds = tournament.GetLeaguePhaseOpponentRounds();
    const int advancing = tournament.GetLeaguePhaseTeamsAdvancing();
    report.If(participants % 2 != 0, "League phase currently requires an even participant count.");
    report.If(rounds < 1, "League phase opponent rounds must be at least 1.");
    report.If(rounds >= participants, "League phase opponent rounds cannot exceed participant count minus one.");
    report.If(!FillsBracket(advancing), "League phase teams advancing must be a power-of-two value of at least 2.");
    report.If(advancing > participants, "League phase teams advancing cannot exceed participant count.");
}

void CheckGroups(const GroupKnockoutTournamentDefinitionSO& tournament, Findings& report) {
    // Widened to 64 bits so that the products below, each of two ints, cannot overflow.
    const std::int64_t groups = tournament.GetGroupCount();
    report.If(groups < 1, "Group count must be at least 1.");
    report.If(tournament.GetTeamsPerGroup() < 2, "Teams per group must be at least 2.");
    report.If(tournament.GetTeamsAdvancingPerGroup() < 1, "Teams advancing per group must be at least 1.");
    report.If(groups * tournament.GetTeamsPerGroup() != tournament.GetParticipantCount(),
              "Group count multiplied by teams per group must equal participant count.");
    // With 8 groups, 2 teams from each make a bracket of 16 and pass; 3 groups with 2 each make 6
    // and are reported.
    report.If(!FillsBracket(groups * tournament.GetTeamsAdvancingPerGroup()),
              "Advancing teams must result in a power-of-two knockout bracket.");
}

// Checks each rule by itself, then the sum of their slots. With 32 participants, 30 slots pass
// only under `MayFallShort`, and 33 fail under both demands.
void CheckEntries(const EntryTournamentDefinitionSO& tournament, Slots demand, Findings& report) {
    report.CheckRules(tournament.GetEntryRules());
    std::int64_t slots = 0;
    for (const auto& rule : tournament.GetEntryRules()) slots += rule.GetSlotCount();
    const int expected = tournament.GetParticipantCount();
    const bool fits = demand == Slots::MustMatch ? slots == expected : slots <= expected;
    // A sum below 1, as when there are no entry rules, is not compared, so a tournament without
    // rules gets no message here even under `MustMatch`.
    report.If(slots >= 1 && !fits, "Entry rules define {} slots but tournament expects {}.", slots, expected);
}

}  // namespace

// The id stands in for a blank name, so that the message about the missing name can still be
// traced: "Nation 7".
std::string NationDefinitionSO::GetAssetName() const {
    return IsBlank(_nationName) ? fmt::format("Nation {}", _nationId) : _nationName;
}

ValidationMessages NationDefinitionSO::ValidateDefinition() const {
    Findings report(GetAssetName());
    report.If(_nationId < 0, "Nation ID must be 0 or higher.");
    report.If(IsBlank(_nationName), "Nation name is required.");
    report.If(_continent == Continent::None, "Continent must be set.");
    return report.Take();
}

std::string ClubDefinitionSO::GetAssetName() const {
    return IsBlank(_clubName) ? fmt::format("Club {}", _clubId) : _clubName;
}

ValidationMessages ClubDefinitionSO::ValidateDefinition() const {
    Findings report(GetAssetName());
    report.If(IsBlank(_clubName), "Club name is required.");
    report.If(IsBlank(_abbreviation), "Abbreviation is required.");
    report.If(!_nation, "Nation reference is required.");
    report.If(_rating < kMinClubRating || _rating > kMaxClubRating, "Rating must be between 1 and 99.");
    return report.Take();
}

// Prefers the id, which is what other files refer to, over the display name.
std::string TournamentDefinitionSO::GetAssetName() const {
    return IsBlank(_tournamentId) ? _displayName : _tournamentId;
}

// Holds the checks common to all formats. The overrides of the formats below call it by its
// qualified name and put its messages before their own.
ValidationMessages TournamentDefinitionSO::ValidateDefinition() const {
    Findings report(GetAssetName());
    report.If(IsBlank(_tournamentId), "Tournament ID is required.");
    report.If(IsBlank(_displayName), "Display name is required.");
    report.If(_startWeek < 1, "Start week must be at least 1.");
    report.If(_weekInterval < 1, "Week interval must be at least 1.");
    report.If(_seasonFrequency < 1, "Season frequency must be at least 1.");
    report.If(_firstActiveSeason < 1, "First active season must be at least 1.");
    // Compared by address, and only in the deferred mode, so a leftover reference in another mode
    // raises nothing. Longer cycles between tournaments are not looked for.
    report.If(IsDeferredGenerationMode() && _deferredDependencyTournament == this,
              "Deferred dependency tournament cannot reference itself.");
    report.CheckRules(_resultRules);
    return report.Take();
}

ValidationMessages LeagueTournamentDefinitionSO::ValidateDefinition() const {
    Findings report(GetAssetName(), TournamentDefinitionSO::ValidateDefinition());
    report.If(_scope != TournamentScope::DomesticLeague, "League tournaments must use scope {}.",
              NameOf(TournamentScope::DomesticLeague));
    report.If(_participantType != TournamentParticipantType::Club, "League tournaments must use Club participants.");
    report.If(!_nation, "Nation is required.");
    // Tier 0 is valid; the database answers -1 for a club without a league, so a negative tier
    // would be mistaken for that.
    report.If(_leagueTier < 0, "League tier must be 0 or higher.");
    CheckMembers(*this, report);
    CheckSchedule(*this, report);
    report.CheckRules(_positionRules);
    return report.Take();
}

ValidationMessages KnockoutTournamentDefinitionSO::ValidateDefinition() const {
    Findings report(GetAssetName(), TournamentDefinitionSO::ValidateDefinition());
    // This and the next test together demand a nation exactly when the tournament is a domestic
    // cup.
    report.If(IsDomesticCup() && !_nation, "Domestic cups must have a nation assigned.");
    report.If(!IsDomesticCup() && _nation, "Only domestic cups should have a nation assigned.");
    report.If(_participantCount < 2, "Knockout participant count must be at least 2.");
    report.If(_twoLeggedRounds < 0, "Two-legged rounds cannot be negative.");
    report.If(IsDeferred() && _deferredStartOffsetWeeks < 0, "Deferred start offset cannot be negative.");
    CheckEntries(*this, Slots::MayFallShort, report);
    return report.Take();
}

ValidationMessages GroupKnockoutTournamentDefinitionSO::ValidateDefinition() const {
    Findings report(GetAssetName(), TournamentDefinitionSO::ValidateDefinition());
    report.If(_participantCount < 4, "Participant count must be at least 4.");
    report.If(_twoLeggedKnockoutRounds < 0, "Two-legged knockout rounds cannot be negative.");
    report.If(_knockoutWeekGap < 1, "Knockout week gap must be at least 1.");
    // Each mode has its own fields, so only those of the mode in use are tested.
    if (UsesLeaguePhaseMode()) CheckLeaguePhase(*this, report);
    if (UsesGroupsMode()) CheckGroups(*this, report);
    CheckEntries(*this, Slots::MustMatch, report);
    return report.Take();
}

ValidationMessages GroupTournamentDefinitionSO::ValidateDefinition() const {
    Findings report(GetAssetName(), TournamentDefinitionSO::ValidateDefinition());
    report.If(_participantCount < 2, "Participant count must be at least 2.");
    report.If(_groupCount < 1, "Group count must be at least 1.");
    // The integer division rounds down: 9 participants allow at most 4 groups, and 5 are reported.
    // The groups need not be of equal size.
    report.If(_groupCount > _participantCount / 2,
              "Group count is too high for participant count. Each group needs at least 2 teams.");
    CheckEntries(*this, Slots::MustMatch, report);
    return report.Take();
}

}  // namespace pitchmoor
