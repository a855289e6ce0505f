/*
 * Holds the rules that link competitions: where participants come from, what one final placing
 * leads to, and what a band of league places leads to. Each rule is a flat record with a type and
 * the fields for all its types, so only some of them matter at a time. The Uses and Is methods
 * derive from the type which ones do, and code should ask them before it reads a target or a
 * source. Tournaments, nations and clubs are referred to by plain pointers that the rules do not
 * own.
 */
#pragma once

#include <string>

#include "world/reference/continent.h"
#include "world/reference/definitions_fwd.h"
#include "world/reference/tournament_enums.h"

namespace pitchmoor {

/// One source of a competition's participants.
struct TournamentEntryRule {
    std::string _label{};
    TournamentEntrySourceType _sourceType = TournamentEntrySourceType::ManualClub;
    // This and the next five fields serve different source types, and the unused ones can stay at
    // null or None.
    const ClubDefinitionSO* _manualClub = nullptr;
    const NationDefinitionSO* _sourceNation = nullptr;
    const LeagueTournamentDefinitionSO* _sourceLeague = nullptr;
    const KnockoutTournamentDefinitionSO* _sourceCup = nullptr;
    const TournamentDefinitionSO* _sourceTournament = nullptr;
    Continent _continent = Continent::None;
    int _startPosition = 1;
    int _slotCount = 1;
    /// Used while the source has no result.
    ClubList _fallbackClubs{};

    const std::string& GetLabel() const { return _label; }
    TournamentEntrySourceType GetSourceType() const { return _sourceType; }
    const ClubDefinitionSO* GetManualClub() const { return _manualClub; }
    const NationDefinitionSO* GetSourceNation() const { return _sourceNation; }
    const LeagueTournamentDefinitionSO* GetSourceLeague() const { return _sourceLeague; }
    const KnockoutTournamentDefinitionSO* GetSourceCup() const { return _sourceCup; }
    const TournamentDefinitionSO* GetSourceTournament() const { return _sourceTournament; }
    Continent GetContinent() const { return _continent; }
    int GetStartPosition() const { return _startPosition; }
    int GetSlotCount() const { return _slotCount; }
    const ClubList& GetFallbackClubs() const { return _fallbackClubs; }

    bool IsManualClubRule() const { return _sourceType == TournamentEntrySourceType::ManualClub; }
    bool IsLeaguePositionsRule() const { return _sourceType == TournamentEntrySourceType::LeaguePositions; }
    bool IsCupWinnerRule() const { return _sourceType == TournamentEntrySourceType::CupWinner; }
    bool IsPreviousTournamentRule() const { return _sourceType == TournamentEntrySourceType::PreviousTournament; }
    bool IsContinentQuotaRule() const { return _sourceType == TournamentEntrySourceType::ContinentQuota; }
    bool UsesSourceNation() const { return _sourceType == TournamentEntrySourceType::HostNation; }
    // PreviousTournament counts here and in the fallback test below, so the two do not exclude
    // each other.
    bool UsesStartPosition() const { return IsLeaguePositionsRule() || IsPreviousTournamentRule(); }
    bool UsesResultBasedFallback() const { return IsCupWinnerRule() || IsPreviousTournamentRule(); }

    ValidationMessages ValidateRule(const std::string& ownerName) const;
};

/// What one final placing of a competition leads to.
struct TournamentResultRule {
    std::string _label{};
    int _finalPosition = 1;
    TournamentOutcomeType _outcomeType = TournamentOutcomeType::None;
    // -1 stands for no tier, because 0 is already the top one.
    int _targetLeagueTier = -1;
    const TournamentDefinitionSO* _targetTournament = nullptr;

    const std::string& GetLabel() const { return _label; }
    int GetFinalPosition() const { return _finalPosition; }
    TournamentOutcomeType GetOutcomeType() const { return _outcomeType; }
    int GetTargetLeagueTier() const { return _targetLeagueTier; }
    const TournamentDefinitionSO* GetTargetTournament() const { return _targetTournament; }

    bool UsesTargetLeagueTier() const { return _outcomeType == TournamentOutcomeType::MoveToLeagueTier; }
    // Both qualifying outcomes name a tournament; they differ in the season that is meant, which
    // this test leaves aside.
    bool UsesTargetTournament() const {
        using enum TournamentOutcomeType;
        return _outcomeType == QualifyForTournament || _outcomeType == QualifyForTournamentThisSeason;
    }

    ValidationMessages ValidateRule(const std::string& ownerName) const;
};

/// What a band of a league's final positions leads to.
struct LeaguePositionRule {
    std::string _label{};
    // Positions count from 1. Since the end is included, 3 to 6 covers four places and the default
    // of 1 to 1 covers one.
    int _startPosition = 1;
    /// Included.
    int _endPosition = 1;
    LeaguePositionOutcomeType _outcomeType = LeaguePositionOutcomeType::None;
    int _targetLeagueTier = -1;
    const TournamentDefinitionSO* _targetTournament = nullptr;
    /// The seed of the band's first position; -1 for no seeding.
    int _playoffSeedStart = -1;

    const std::string& GetLabel() const { return _label; }
    int GetStartPosition() const { return _startPosition; }
    int GetEndPosition() const { return _endPosition; }
    LeaguePositionOutcomeType GetOutcomeType() const { return _outcomeType; }
    int GetTargetLeagueTier() const { return _targetLeagueTier; }
    const TournamentDefinitionSO* GetTargetTournament() const { return _targetTournament; }
    int GetPlayoffSeedStart() const { return _playoffSeedStart; }

    // The basis for two other tests: play-off entries have a target tournament, and of all
    // outcomes only they can be seeded.
    bool IsPlayoffEntryRule() const {
        using enum LeaguePositionOutcomeType;
        return _outcomeType == PromotionPlayoffEntry || _outcomeType == RelegationPlayoffEntry ||
               _outcomeType == TournamentPlayoffEntry;
    }
    // Covers just the direct moves. A promotion play-off is not included, because its rule points
    // to a tournament instead of a tier.
    bool UsesTargetLeagueTier() const {
        using enum LeaguePositionOutcomeType;
        return _outcomeType == DirectPromotion || _outcomeType == DirectRelegation;
    }
    bool UsesTargetTournament() const {
        return IsPlayoffEntryRule() || _outcomeType == LeaguePositionOutcomeType::DirectTournamentQualification;
    }
    // Compares addresses, not ids. The null check matters: without it, a null argument would match
    // every rule that has no target set.
    bool TargetsTournament(const TournamentDefinitionSO* tournament) const {
        return tournament && tournament == _targetTournament;
    }
    /// -1 for no seed. The position is not tested against the band.
    int GetPlayoffSeedForPosition(int finalPosition) const {
        // A band from 3 with seeds from 5 gives position 3 seed 5 and position 4 seed 6. A seed
        // start of 0 or less counts as unseeded. Position 1 would get 3 here, so the caller must
        // first make sure that the position lies in the band.
        return IsPlayoffEntryRule() && _playoffSeedStart > 0 ? finalPosition - _startPosition + _playoffSeedStart : -1;
    }

    ValidationMessages ValidateRule(const std::string& ownerName) const;
};

}  // namespace pitchmoor
