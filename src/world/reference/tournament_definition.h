/*
 * Describes competitions as data: a shared base, a league that holds its clubs itself, and three
 * formats whose participants come from entry rules. The fields are public, so the loader can fill
 * them in place, while other code can read them through the getters. GetFormat tells the concrete
 * type and As casts to it, which lets code that holds a base pointer reach the fields of one
 * format. Nations, clubs and other tournaments are held by plain pointers that own nothing, so
 * their targets must live as long as the definition is used.
 */
#pragma once

#include <string>
#include <vector>

#include "world/reference/club_definition.h"
#include "world/reference/tournament_rules.h"

namespace pitchmoor {

/// A competition as authored: what the four formats share.
struct TournamentDefinitionSO {
    std::string _tournamentId{};
    std::string _displayName{};
    TournamentScope _scope = TournamentScope::DomesticLeague;
    TournamentParticipantType _participantType = TournamentParticipantType::Club;
    int _startWeek = 1;
    int _weekInterval = 1;
    CalendarSlotType _preferredSlot = CalendarSlotType::Weekend;
    /// Higher is generated first, and is the better place to qualify for.
    int _priority = 0;
    TournamentGenerationMode _generationMode = TournamentGenerationMode::Immediate;
    bool _enabled = true;
    // Counted from the first active season, not from season 1. Values below 1 are treated as 1,
    // which means every season.
    int _seasonFrequency = 1;
    // This season itself is active, since its distance of 0 is a multiple of any frequency;
    // earlier ones are not.
    int _firstActiveSeason = 1;
    /// What a deferred competition waits for.
    const TournamentDefinitionSO* _deferredDependencyTournament = nullptr;
    // Each rule covers a single final placing. A league has its position rules besides these,
    // which cover whole bands of places.
    std::vector<TournamentResultRule> _resultRules{};

    const std::string& GetTournamentId() const { return _tournamentId; }
    const std::string& GetDisplayName() const { return _displayName; }
    TournamentScope GetScope() const { return _scope; }
    TournamentParticipantType GetParticipantType() const { return _participantType; }
    int GetStartWeek() const { return _startWeek; }
    int GetWeekInterval() const { return _weekInterval; }
    CalendarSlotType GetPreferredSlot() const { return _preferredSlot; }
    int GetPriority() const { return _priority; }
    TournamentGenerationMode GetGenerationMode() const { return _generationMode; }
    bool GetEnabled() const { return _enabled; }
    int GetSeasonFrequency() const { return _seasonFrequency; }
    int GetFirstActiveSeason() const { return _firstActiveSeason; }
    const TournamentDefinitionSO* GetDeferredDependencyTournament() const { return _deferredDependencyTournament; }
    const std::vector<TournamentResultRule>& GetResultRules() const { return _resultRules; }

    // Depends on the generation mode alone; it does not look at whether a dependency tournament is
    // set.
    bool IsDeferredGenerationMode() const {
        return _generationMode == TournamentGenerationMode::DeferredFromLeaguePositions;
    }
    /// Seasons count from 1.
    bool IsActiveInSeason(int season) const;

    /// This definition as one of the formats; null when it is another.
    template <class Format>
    const Format* As() const {
        // The cast checks the object's real type at run time, which works because the base has
        // virtual functions. A League definition asked for as a knockout gives null, so callers
        // must test the result before they use it.
        return dynamic_cast<const Format*>(this);
    }

    /// What validation calls it.
    std::string GetAssetName() const;

    // Virtual so that a format deleted through a base pointer also destroys its own rules and
    // lists.
    virtual ~TournamentDefinitionSO() = default;
    // Pure, so the base cannot be created by itself. Each concrete format returns its own
    // constant, which has to stay in step with the type the loader creates for that value.
    virtual TournamentFormat GetFormat() const = 0;
    virtual ValidationMessages ValidateDefinition() const;
};

/// One tier of a nation's pyramid.
struct LeagueTournamentDefinitionSO final : TournamentDefinitionSO {
    const NationDefinitionSO* _nation = nullptr;
    /// 0 is the top.
    int _leagueTier = 0;
    LeagueScheduleMode _scheduleMode = LeagueScheduleMode::RoundRobin;
    bool _generateReturnLegs = true;
    /// The week of the first return leg; -1 goes straight on.
    int _secondPhaseStartWeek = -1;
    bool _shuffleTeams = true;
    int _randomOpponentRounds = 8;
    /// The members before any promotion or relegation.
    ClubList _clubs{};
    std::vector<LeaguePositionRule> _positionRules{};

    const NationDefinitionSO* GetNation() const { return _nation; }
    int GetLeagueTier() const { return _leagueTier; }
    LeagueScheduleMode GetScheduleMode() const { return _scheduleMode; }
    bool GetGenerateReturnLegs() const { return _generateReturnLegs; }
    int GetSecondPhaseStartWeek() const { return _secondPhaseStartWeek; }
    bool GetShuffleTeams() const { return _shuffleTeams; }
    int GetRandomOpponentRounds() const { return _randomOpponentRounds; }
    // Hands out a reference to the live list, so a later SetClubsForRuntime changes what the
    // caller sees and invalidates iterators into it.
    const ClubList& GetClubs() const { return _clubs; }
    const std::vector<LeaguePositionRule>& GetPositionRules() const { return _positionRules; }

    bool UsesRandomOpponentsMode() const { return _scheduleMode == LeagueScheduleMode::RandomOpponents; }
    // Keeps the order of the members and gives one id for each. It dereferences every entry, so
    // the list must hold no null pointers; one set through SetClubsForRuntime meets this.
    std::vector<int> GetClubIds() const;
    /// Drops nulls and repeats.
    void SetClubsForRuntime(const ClubList& clubs);

    TournamentFormat GetFormat() const override { return TournamentFormat::League; }
    ValidationMessages ValidateDefinition() const override;
};

/// What the three formats share whose participants come from entry rules.
struct EntryTournamentDefinitionSO : TournamentDefinitionSO {
    // Starts at the default that the concrete format hands to the constructor and can be replaced
    // by the loader.
    int _participantCount = 0;
    std::vector<TournamentEntryRule> _entryRules{};

    int GetParticipantCount() const { return _participantCount; }
    const std::vector<TournamentEntryRule>& GetEntryRules() const { return _entryRules; }

protected:
    // Has no default argument, so a new format with entry rules must choose its own participant
    // count: 32 for the two formats with a bracket, 24 for groups alone.
    explicit EntryTournamentDefinitionSO(int participantCount) : _participantCount(participantCount) {}
};

/// A bracket: a cup or a play-off.
struct KnockoutTournamentDefinitionSO final : EntryTournamentDefinitionSO {
    /// Set for a domestic cup, and only for one.
    const NationDefinitionSO* _nation = nullptr;
    /// Counted from the first round; the final is always one match.
    int _twoLeggedRounds = 0;
    bool _neutralVenueMatches = false;
    int _deferredStartOffsetWeeks = 1;
    bool _shuffleDeferredParticipants = false;

    const NationDefinitionSO* GetNation() const { return _nation; }
    int GetTwoLeggedRounds() const { return _twoLeggedRounds; }
    bool GetNeutralVenueMatches() const { return _neutralVenueMatches; }
    int GetDeferredStartOffsetWeeks() const { return _deferredStartOffsetWeeks; }
    bool GetShuffleDeferredParticipants() const { return _shuffleDeferredParticipants; }

    bool IsDeferred() const { return IsDeferredGenerationMode(); }
    // Goes by the scope, so the answer is meaningful only once the scope has been read. The loader
    // uses it to decide whether the cup takes its file's nation.
    bool IsDomesticCup() const { return _scope == TournamentScope::DomesticCup; }

    KnockoutTournamentDefinitionSO() : EntryTournamentDefinitionSO(/*participantCount=*/32) {}
    TournamentFormat GetFormat() const override { return TournamentFormat::Knockout; }
    ValidationMessages ValidateDefinition() const override;
};

/// Groups or one league phase, followed by a bracket.
struct GroupKnockoutTournamentDefinitionSO final : EntryTournamentDefinitionSO {
    InitialStageMode _initialStageMode = InitialStageMode::Groups;
    // The defaults fit together: 8 groups of 4 make the 32 participants, and 2 from each group
    // make 16 for the bracket, as many as advance from a league phase by default. Change one and
    // the others need a look.
    int _groupCount = 8;
    int _teamsPerGroup = 4;
    int _teamsAdvancingPerGroup = 2;
    bool _generateGroupReturnLegs = true;
    int _leaguePhaseOpponentRounds = 8;
    int _leaguePhaseTeamsAdvancing = 16;
    int _twoLeggedKnockoutRounds = 0;
    /// Weeks from the first stage's last round to the bracket's first.
    int _knockoutWeekGap = 1;
    bool _neutralVenueGroupMatches = false;
    bool _neutralVenueKnockoutMatches = false;

    InitialStageMode GetInitialStageMode() const { return _initialStageMode; }
    int GetGroupCount() const { return _groupCount; }
    int GetTeamsPerGroup() const { return _teamsPerGroup; }
    int GetTeamsAdvancingPerGroup() const { return _teamsAdvancingPerGroup; }
    bool GetGenerateGroupReturnLegs() const { return _generateGroupReturnLegs; }
    int GetLeaguePhaseOpponentRounds() const { return _leaguePhaseOpponentRounds; }
    int GetLeaguePhaseTeamsAdvancing() const { return _leaguePhaseTeamsAdvancing; }
    int GetTwoLeggedKnockoutRounds() const { return _twoLeggedKnockoutRounds; }
    int GetKnockoutWeekGap() const { return _knockoutWeekGap; }
    bool GetNeutralVenueGroupMatches() const { return _neutralVenueGroupMatches; }
    bool GetNeutralVenueKnockoutMatches() const { return _neutralVenueKnockoutMatches; }

    // The mode has two values, so exactly one of this test and the next holds for a valid
    // definition.
    bool UsesGroupsMode() const { return _initialStageMode == InitialStageMode::Groups; }
    bool UsesLeaguePhaseMode() const { return _initialStageMode == InitialStageMode::LeaguePhase; }

    GroupKnockoutTournamentDefinitionSO() : EntryTournamentDefinitionSO(/*participantCount=*/32) {}
    TournamentFormat GetFormat() const override { return TournamentFormat::GroupKnockout; }
    ValidationMessages ValidateDefinition() const override;
};

/// Groups and nothing after them.
struct GroupTournamentDefinitionSO final : EntryTournamentDefinitionSO {
    // With the default of 24 participants this comes to 4 teams in each group. Unlike the format
    // with a bracket, this one stores no group size.
    int _groupCount = 6;
    bool _generateGroupReturnLegs = true;
    bool _neutralVenueMatches = false;

    int GetGroupCount() const { return _groupCount; }
    bool GetGenerateGroupReturnLegs() const { return _generateGroupReturnLegs; }
    bool GetNeutralVenueMatches() const { return _neutralVenueMatches; }

    GroupTournamentDefinitionSO() : EntryTournamentDefinitionSO(/*participantCount=*/24) {}
    TournamentFormat GetFormat() const override { return TournamentFormat::GroupsOnly; }
    ValidationMessages ValidateDefinition() const override;
};

}  // namespace pitchmoor
