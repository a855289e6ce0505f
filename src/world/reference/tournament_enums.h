/*
 * Lists the fixed choices a tournament definition can make, and gives each enum an EnumNames
 * overload that pairs its values with their texts. The parameter has no name because its type
 * alone selects the overload; the value passed is not used. The tables are built by constexpr
 * functions, so they can be had at compile time. Nothing ties a table to its enum automatically: a
 * new value needs its own pair, and a changed text no longer matches data written with the old
 * one.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace pitchmoor {

/// The two time points of a week, in their order.
enum class CalendarSlotType { Weekend, Midweek };

constexpr auto EnumNames(CalendarSlotType) {
    using enum CalendarSlotType;
    // The element type is spelled out because it cannot be deduced from nested braces; the length
    // is, and comes to 2 here.
    return std::to_array<EnumName<CalendarSlotType>>({{Weekend, "Weekend"}, {Midweek, "Midweek"}});
}

// Says what level a competition belongs to, independently of its format. DomesticCup has an effect
// on loading: a knockout with this scope takes over the nation of its file.
enum class TournamentScope { DomesticLeague, DomesticCup, ContinentalClub, ContinentalNationalTeam, WorldTournament };

constexpr auto EnumNames(TournamentScope) {
    using enum TournamentScope;
    return std::to_array<EnumName<TournamentScope>>({{DomesticLeague, "DomesticLeague"},
                                                     {DomesticCup, "DomesticCup"},
                                                     {ContinentalClub, "ContinentalClub"},
                                                     {ContinentalNationalTeam, "ContinentalNationalTeam"},
                                                     {WorldTournament, "WorldTournament"}});
}

enum class TournamentParticipantType { Club, NationalTeam };

constexpr auto EnumNames(TournamentParticipantType) {
    using enum TournamentParticipantType;
    return std::to_array<EnumName<TournamentParticipantType>>({{Club, "Club"}, {NationalTeam, "NationalTeam"}});
}

// Each value stands for one concrete definition struct. A new one needs a struct, a case in the
// loader's AddTournament, a place in its variant and a ReadFormat overload.
enum class TournamentFormat { League, Knockout, GroupKnockout, GroupsOnly };

constexpr auto EnumNames(TournamentFormat) {
    using enum TournamentFormat;
    return std::to_array<EnumName<TournamentFormat>>(
        {{League, "League"}, {Knockout, "Knockout"}, {GroupKnockout, "GroupKnockout"}, {GroupsOnly, "GroupsOnly"}});
}

/// Whether a competition is drawn with the season, or during it once its sources are complete.
enum class TournamentGenerationMode { Immediate, DeferredFromLeaguePositions };

constexpr auto EnumNames(TournamentGenerationMode) {
    using enum TournamentGenerationMode;
    return std::to_array<EnumName<TournamentGenerationMode>>(
        {{Immediate, "Immediate"}, {DeferredFromLeaguePositions, "DeferredFromLeaguePositions"}});
}

// RoundRobin is a league's default; the random mode is what UsesRandomOpponentsMode tests for.
enum class LeagueScheduleMode { RoundRobin, RandomOpponents };

constexpr auto EnumNames(LeagueScheduleMode) {
    using enum LeagueScheduleMode;
    return std::to_array<EnumName<LeagueScheduleMode>>(
        {{RoundRobin, "RoundRobin"}, {RandomOpponents, "RandomOpponents"}});
}

enum class InitialStageMode { Groups, LeaguePhase };

constexpr auto EnumNames(InitialStageMode) {
    using enum InitialStageMode;
    return std::to_array<EnumName<InitialStageMode>>({{Groups, "Groups"}, {LeaguePhase, "LeaguePhase"}});
}

// Decides which fields of an entry rule count. LeaguePositions and PreviousTournament use the
// start position, CupWinner and PreviousTournament the result-based fallback, and HostNation the
// source nation. A new value has to be weighed against each of those tests in TournamentEntryRule.
enum class TournamentEntrySourceType {
    ManualClub,
    LeaguePositions,
    CupWinner,
    HostNation,
    PreviousTournament,
    ContinentQuota
};

constexpr auto EnumNames(TournamentEntrySourceType) {
    using enum TournamentEntrySourceType;
    return std::to_array<EnumName<TournamentEntrySourceType>>({{ManualClub, "ManualClub"},
                                                               {LeaguePositions, "LeaguePositions"},
                                                               {CupWinner, "CupWinner"},
                                                               {HostNation, "HostNation"},
                                                               {PreviousTournament, "PreviousTournament"},
                                                               {ContinentQuota, "ContinentQuota"}});
}

// MoveToLeagueTier needs a target tier and the two qualifying values a target tournament; None
// needs neither.
enum class TournamentOutcomeType { None, MoveToLeagueTier, QualifyForTournament, QualifyForTournamentThisSeason };

constexpr auto EnumNames(TournamentOutcomeType) {
    using enum TournamentOutcomeType;
    return std::to_array<EnumName<TournamentOutcomeType>>(
        {{None, "None"},
         {MoveToLeagueTier, "MoveToLeagueTier"},
         {QualifyForTournament, "QualifyForTournament"},
         {QualifyForTournamentThisSeason, "QualifyForTournamentThisSeason"}});
}

// Finer than the outcomes of a single placing: it tells direct moves from entries into a play-off.
// The three play-off values can carry a seed, and they name a tournament even when promotion or
// relegation is at stake, since the play-off is itself a competition.
enum class LeaguePositionOutcomeType {
    None,
    DirectPromotion,
    DirectRelegation,
    PromotionPlayoffEntry,
    RelegationPlayoffEntry,
    DirectTournamentQualification,
    TournamentPlayoffEntry
};

constexpr auto EnumNames(LeaguePositionOutcomeType) {
    using enum LeaguePositionOutcomeType;
    return std::to_array<EnumName<LeaguePositionOutcomeType>>(
        {{None, "None"},
         {DirectPromotion, "DirectPromotion"},
         {DirectRelegation, "DirectRelegation"},
         {PromotionPlayoffEntry, "PromotionPlayoffEntry"},
         {RelegationPlayoffEntry, "RelegationPlayoffEntry"},
         {DirectTournamentQualification, "DirectTournamentQualification"},
         {TournamentPlayoffEntry, "TournamentPlayoffEntry"}});
}

}  // namespace pitchmoor
