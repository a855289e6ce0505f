/*
 * Decides which club gets each place in next season's competitions, with at most one place per
 * club. Ready claims are settled first, then open slots are served from the highest priority down;
 * a slot moves down its list of candidates until a club can take it. Both steps store into one
 * claim list with an index by club id, and the last step writes that list to the context as
 * qualified clubs and preview rows. The two methods for a single slot use the same list but
 * publish nothing themselves.
 */
#include "competitions/season_end/qualification_allocation.h"

#include <algorithm>
#include <utility>

#include "competitions/season_end/outcome_rules.h"
#include "competitions/season_end/season_news.h"
#include "engine/core/log.h"
#include "engine/text/formats.h"
#include "world/reference/club_definition.h"
#include "world/reference/tournament_database.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

/// The nation of a domestic cup; null for any other source.
const NationDefinitionSO* GetPassDownNation(const TournamentQualificationAssignment& assignment) {
    // `As` gives null for anything but a knockout competition. The assignment must have a source
    // tournament.
    const auto* cup = assignment.SourceTournament->As<KnockoutTournamentDefinitionSO>();
    return cup && cup->IsDomesticCup() ? cup->GetNation() : nullptr;
}

bool UsesLeaguePassDownForTournamentQualification(const TournamentQualificationAssignment& assignment) {
    return GetPassDownNation(assignment) != nullptr;
}

const LeagueTournamentDefinitionSO* GetTopDomesticLeagueForTournamentAssignment(
    const TournamentDatabaseSO& database, const TournamentQualificationAssignment& assignment) {
    const LeagueList leagues = database.GetLeagueTournamentsForNation(GetPassDownNation(assignment));
    return leagues.empty() ? nullptr : leagues.front();
}

// Position 5 starts at index 4. The whole table goes along as candidates, so the place can pass to
// the clubs below.
QualificationSlotRequest BuildLeagueRequest(const LeagueTournamentDefinitionSO& league, const ClubList& table,
                                            const LeaguePositionOutcomeAssignment& outcome) {
    const TournamentDefinitionSO* target = outcome.Rule->GetTargetTournament();
    return {.TargetTournament = target,
            .CandidateClubs = table,
            .StartIndex = std::max(outcome.FinalPosition - 1, 0),
            .SourceName = league.GetDisplayName(),
            .BaseReason = GetLeagueRuleReason(outcome),
            .TournamentPriority = GetTournamentQualificationPriority(target),
            .FromLeaguePosition = true};
}

// Serving important targets first means that a club which wins one is passed over when a lesser
// place comes up, and that place moves on. Source kind, starting position and source name then
// settle ties in turn.
bool IsServedEarlier(const QualificationSlotRequest& left, const QualificationSlotRequest& right) {
    if (left.TournamentPriority != right.TournamentPriority) return left.TournamentPriority > right.TournamentPriority;
    if (left.SourceKindOrder() != right.SourceKindOrder()) return left.SourceKindOrder() < right.SourceKindOrder();
    if (left.StartIndex != right.StartIndex) return left.StartIndex < right.StartIndex;
    return NameLess(left.SourceName, right.SourceName);
}

// With the base reason "Top four (Position 4)" earned at index 3, the club at index 4 gets "Top
// four (Position 4) - Passed down to position 5". The league variant also names the table that was
// used.
std::string BuildQualificationSlotReason(const QualificationSlotRequest& request, int index, int earnedIndex) {
    if (index == earnedIndex) return request.BaseReason;
    if (!request.UsesLeaguePassDown)
        return fmt::format("{} - Passed down to position {}", request.BaseReason, index + 1);
    return fmt::format("{} - Passed down via {} position {}", request.BaseReason, request.LeaguePassDownName,
                       index + 1);
}

/// The claim of the candidate at `index` to a place that was earned at `earnedIndex`.
QualificationClaim BuildClaim(const QualificationSlotRequest& request, int index, int earnedIndex) {
    return {.Club = request.CandidateClubs[index],
            .TargetTournament = request.TargetTournament,
            .SourceName = request.SourceName,
            .Reason = BuildQualificationSlotReason(request, index, earnedIndex),
            .FromLeaguePosition = request.FromLeaguePosition,
            .PositionOrder = index + 1,
            .TournamentPriority = request.TournamentPriority};
}

bool TargetsSameTournament(const QualificationClaim& left, const QualificationClaim& right) {
    return left.TargetTournament->GetTournamentId() == right.TargetTournament->GetTournamentId();
}

struct Decision {
    bool takesPlace;
    std::string_view action;
};

Decision Decide(const QualificationClaim& candidate, const QualificationClaim* existing) {
    if (!existing) return {true, "Allocated"};
    // Tested before priority so that the log tells a repeat of the same target from a better or
    // equal one; both refuse the place.
    if (TargetsSameTournament(candidate, *existing)) return {false, "SkippedSameTournament"};
    // Equal priority keeps what the club has: 20 replaces 10, but 20 does not replace 20.
    if (existing->TournamentPriority >= candidate.TournamentPriority) return {false, "SkippedBetterOrEqualExisting"};
    return {true, "ReplacedLowerPriority"};
}

}  // namespace

void QualificationAllocation::ResolveTournamentQualificationClaims(SeasonNews* news) {
    // A copy, so sorting leaves the context's list in its own order.
    std::vector<QualificationClaim> pending = _context.PendingTournamentQualificationClaims;
    std::ranges::stable_sort(pending, std::greater(), [](const QualificationClaim& claim) {
        // The pairs sort downwards with the position negated: priority 50 at position 1 is (50,
        // -1) and comes before (50, -3), which comes before (40, -1).
        return std::pair(claim.TournamentPriority, -claim.PositionOrder);
    });
    for (const QualificationClaim& claim : pending) TrySelectQualificationClaim(claim);

    // Comes after the ready claims, whose clubs then count as placed unless a slot offers them a
    // higher priority.
    std::vector<QualificationSlotRequest> requests = BuildQualificationSlotRequests();
    std::ranges::stable_sort(requests, IsServedEarlier);
    for (const QualificationSlotRequest& request : requests) TryAllocateQualificationSlot(request);

    FinalizeTournamentQualificationSelection(news);
}

bool QualificationAllocation::TrySelectQualificationClaim(const QualificationClaim& claim) {
    if (!claim.Club || !claim.TargetTournament) return false;
    if (const QualificationClaim* old = FindClaim(*claim.Club)) {
        // For the same target, a place won by result replaces one from a league position even
        // without a higher priority, so the stored source and reason become those of the result.
        const bool resultBeatsPosition =
            TargetsSameTournament(claim, *old) && old->FromLeaguePosition && !claim.FromLeaguePosition;
        if (claim.TournamentPriority <= old->TournamentPriority && !resultBeatsPosition) return false;
    }
    Store(claim);
    return true;
}

void QualificationAllocation::TryAllocateQualificationSlot(const QualificationSlotRequest& request) {
    if (!request.TargetTournament) return;
    // The first club that may take the place ends the walk; if none can, the place stays unfilled.
    for (int index = std::max(request.StartIndex, 0); index < std::ssize(request.CandidateClubs); ++index) {
        QualificationClaim candidate = BuildClaim(request, index, request.StartIndex);
        const QualificationClaim* existing = FindClaim(*candidate.Club);
        const Decision decision = Decide(candidate, existing);
        // Logged before `Store`, which may overwrite or move the claim that `existing` points to
        // and which takes over the candidate's contents.
        LogQualificationAllocationDecision(candidate, existing, decision.action);
        if (decision.takesPlace) return Store(std::move(candidate));
    }
}

void QualificationAllocation::FinalizeTournamentQualificationSelection(SeasonNews* news) {
    // Sorts pointers, so the claims keep their positions and the index by club id stays valid.
    std::vector<const QualificationClaim*> claims;
    for (const QualificationClaim& claim : _claims) claims.push_back(&claim);
    std::ranges::stable_sort(claims, [](const QualificationClaim* left, const QualificationClaim* right) {
        if (left->TournamentPriority != right->TournamentPriority)
            return left->TournamentPriority > right->TournamentPriority;
        // Both outputs follow this order, so clubs with equal priority are listed by name.
        return NameLess(left->Club->GetClubName(), right->Club->GetClubName());
    });

    // Cleared first, so that a second run replaces the lists instead of adding to them.
    _context.RuntimeQualifiedClubsByTournamentId.clear();
    _context.TournamentQualificationPreview.clear();
    for (const QualificationClaim* claim : claims) {
        const TournamentDefinitionSO& target = *claim->TargetTournament;
        _context.RuntimeQualifiedClubsByTournamentId[target.GetTournamentId()].push_back(claim->Club);
        _context.TournamentQualificationPreview.push_back(
            {target.GetDisplayName(), claim->Club->GetClubName(), claim->SourceName, claim->Reason});
        if (news && IsMyCurrentClub(*claim->Club)) news->QueueQualificationNews(*claim->Club, target);
    }
}

void QualificationAllocation::TryAllocateTournamentQualificationSlot(
    const TournamentQualificationAssignment& assignment) {
    if (!assignment.TargetTournament) return;
    QualificationSlotRequest request = BuildRequest(assignment);
    // Gives the reason a name to show when no domestic league was found.
    if (request.LeaguePassDownName.empty()) request.LeaguePassDownName = "domestic league";
    for (int index = request.StartIndex; index < std::ssize(request.CandidateClubs); ++index) {
        QualificationClaim candidate = BuildClaim(request, index, assignment.PositionOrder - 1);
        if (Decide(candidate, FindClaim(*candidate.Club)).takesPlace) return Store(std::move(candidate));
    }
}

void QualificationAllocation::TryAllocateLeagueQualificationSlot(const LeagueTournamentDefinitionSO& league,
                                                                 const LeaguePositionOutcomeAssignment& outcome) {
    const ClubList* table = FindForLeague(_context.FinalStandingsByLeague, &league);
    if (!table || !outcome.Rule->GetTargetTournament()) return;
    const QualificationSlotRequest request = BuildLeagueRequest(league, *table, outcome);
    for (int index = request.StartIndex; index < std::ssize(*table); ++index) {
        QualificationClaim candidate = BuildClaim(request, index, request.StartIndex);
        candidate.SourceLeague = &league;
        const QualificationClaim* existing = FindClaim(*candidate.Club);
        // An equal or better claim sends the place on to the next club in the table; only a lower
        // priority is overwritten.
        if (!existing || existing->TournamentPriority < candidate.TournamentPriority)
            return Store(std::move(candidate));
    }
}

std::vector<QualificationSlotRequest> QualificationAllocation::BuildQualificationSlotRequests() const {
    std::vector<QualificationSlotRequest> requests;
    for (const TournamentQualificationAssignment& assignment : _context.TournamentQualificationAssignments) {
        if (assignment.TargetTournament) requests.push_back(BuildRequest(assignment));
    }
    for (const auto& [league, outcomes] : _context.LeagueQualificationAssignmentsByLeague) {
        const ClubList* table = FindForLeague(_context.FinalStandingsByLeague, league);
        if (!table) continue;
        for (const LeaguePositionOutcomeAssignment& outcome : outcomes) {
            if (outcome.Rule->GetTargetTournament()) requests.push_back(BuildLeagueRequest(*league, *table, outcome));
        }
    }
    return requests;
}

QualificationSlotRequest QualificationAllocation::BuildRequest(
    const TournamentQualificationAssignment& assignment) const {
    const bool passesDown = UsesLeaguePassDownForTournamentQualification(assignment);
    const auto* topLeague = GetTopDomesticLeagueForTournamentAssignment(_season.database, assignment);
    // A domestic cup offers its place from the top of the candidates, so it starts at index 0; any
    // other source starts at the earned position, 3 becoming index 2.
    return {.TargetTournament = assignment.TargetTournament,
            .CandidateClubs = GetTournamentQualificationCandidateClubs(assignment),
            .StartIndex = passesDown ? 0 : std::max(assignment.PositionOrder - 1, 0),
            .SourceName = assignment.SourceName,
            .BaseReason = assignment.Reason,
            .TournamentPriority = assignment.TournamentPriority,
            .UsesLeaguePassDown = passesDown,
            .LeaguePassDownName = topLeague ? topLeague->GetDisplayName() : ""};
}

ClubList QualificationAllocation::GetTournamentQualificationCandidateClubs(
    const TournamentQualificationAssignment& assignment) const {
    const auto* topLeague = GetTopDomesticLeagueForTournamentAssignment(_season.database, assignment);
    const ClubList* topTable = FindForLeague(_context.FinalStandingsByLeague, topLeague);
    // Without final standings for the top league, the competition's own placings are the
    // candidates.
    return topTable ? *topTable : assignment.Placings;
}

// The pointer leads into `_claims`, so it must not be used after a `Store`, which may make the
// vector grow.
const QualificationClaim* QualificationAllocation::FindClaim(const ClubDefinitionSO& club) const {
    const auto index = _claimIndexByClubId.find(club.GetClubId());
    return index != _claimIndexByClubId.end() ? &_claims[index->second] : nullptr;
}

void QualificationAllocation::Store(QualificationClaim claim) {
    // The size before the append is the new claim's index: with three claims stored, a new club
    // gets 3 and `emplace_back` fills that place. A known club's claim is overwritten instead,
    // which keeps one claim per club.
    const auto [index, isNew] = _claimIndexByClubId.try_emplace(claim.Club->GetClubId(), _claims.size());
    (isNew ? _claims.emplace_back() : _claims[index->second]) = std::move(claim);
}

void QualificationAllocation::LogQualificationAllocationDecision(const QualificationClaim& candidate,
                                                                 const QualificationClaim* existing,
                                                                 std::string_view action) const {
    // `existing` is null for a club without a claim, which is logged as "-".
    if (!_season.logQualificationAllocations) return;
    Log::Info(
        "QUAL SLOT DEBUG | Action='{}' | Club='{}' | Target='{}' | Source='{}' | Reason='{}' | Existing='{}' | "
        "ExistingPriority={} | CandidatePriority={}",
        action, candidate.Club->GetClubName(), candidate.TargetTournament->GetDisplayName(), candidate.SourceName,
        candidate.Reason, existing ? existing->TargetTournament->GetDisplayName() : "-",
        existing ? std::to_string(existing->TournamentPriority) : "-", candidate.TournamentPriority);
}

}  // namespace pitchmoor
