/*
 * Turns the results of a played season into next season's league members and the places earned in
 * other competitions, all gathered in one context. Each league's members are first carried over
 * unchanged; league tables and then tournament results move clubs between those lists and file
 * claims to places, and the claims are settled at the very end. The order matters, because later
 * steps read what earlier ones left in the context. A preview and the real season end take the
 * same path and differ only in whether titles and news are written.
 */
#include "competitions/season_end/season_outcomes.h"

#include <algorithm>
#include <unordered_map>

#include "competitions/season_end/outcome_rules.h"
#include "competitions/season_end/qualification_allocation.h"
#include "competitions/season_end/season_news.h"
#include "competitions/season_end/season_titles.h"
#include "competitions/season_schedule_state.h"
#include "competitions/standings.h"
#include "engine/core/log.h"
#include "world/career_queries.h"
#include "world/people/player.h"
#include "world/reference/club_definition.h"
#include "world/reference/tournament_database.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

/// The direct places among a league's outcomes: the best competition first, then by position.
std::vector<LeaguePositionOutcomeAssignment> GetDirectQualifications(
    std::vector<LeaguePositionOutcomeAssignment> outcomes) {
    // The list came in by value, so the caller still has the promotions and relegations that are
    // dropped here.
    std::erase_if(outcomes, [](const auto& outcome) {
        return outcome.Rule->GetOutcomeType() != LeaguePositionOutcomeType::DirectTournamentQualification;
    });
    // Sorts from high to low, so the position is negated to put the better one first: at equal
    // priority, positions 2 and 5 become -2 and -5, and -2 goes ahead.
    std::ranges::stable_sort(outcomes, std::greater(), [](const auto& outcome) {
        return std::pair(GetTournamentQualificationPriority(outcome.Rule->GetTargetTournament()),
                         -outcome.FinalPosition);
    });
    return outcomes;
}

/// Fills one context by applying every competition's rules to its result.
class OutcomeBuilder {
public:
    OutcomeBuilder(const PlayedSeason& season, SeasonNews* news, SeasonOutcomePreviewContext& context)
        : _season(season), _news(news), _context(context) {}

    // Every league is carried over before any rule runs, since a rule may move a club into a
    // league that comes later in the list; that league would otherwise end up with two entries.
    // League tables go before tournament results because FindResultTables reuses them, and because
    // a later move replaces an earlier one.
    void Build() {
        const LeagueList leagues = _season.database.GetLeagueTournaments();
        for (const auto* league : leagues) CarryOverMembers(*league);
        for (const auto* league : leagues) ApplyLeagueOutcomeRules(*league);
        for (const auto* tournament : _season.database.GetTournaments()) {
            if (tournament->GetEnabled()) ApplyTournamentResultRules(*tournament);
        }
    }

private:
    // The members are copied, so later moves change the context and not the season's own lists. A
    // club listed in two leagues keeps the name of the later one as its previous league.
    void CarryOverMembers(const LeagueTournamentDefinitionSO& league) {
        const ClubList& members = _season.GetMembers(league);
        _context.NextSeasonLeagueClubs.emplace_back(&league, members);
        for (const auto* club : members) _context.PreviousLeagueByClubId[club->GetClubId()] = league.GetDisplayName();
    }

    void ApplyLeagueOutcomeRules(const LeagueTournamentDefinitionSO& league) {
        const auto table =
            ScheduleStandingsService::TryGetFinalLeagueStandings(_season.schedule, _season.database, league);
        // Without a final table the league's clubs stay as carried over, unless another
        // competition's rule moves them.
        if (!table) return;
        _context.FinalStandingsByLeague.emplace_back(&league, table->standings);

        const ClubDefinitionSO& champion = *table->standings.front();
        // The title goes by the club he was at during the season, while ReportMove goes by the
        // club he is at now. If he has just left the champions, he still gets the title, but no
        // news of their move to another tier.
        if (_news && _titles.DidPlayerRepresentClubInCompletedSeason(champion)) {
            _titles.AwardLeagueTitle(league, champion);
            _news->QueueLeagueChampionNews(champion);
        }

        const auto outcomes = LeagueOutcomeService::EvaluateLeagueOutcomes(league, table->standings);
        _context.LeagueQualificationAssignmentsByLeague.emplace_back(&league, GetDirectQualifications(outcomes));
        for (const LeaguePositionOutcomeAssignment& outcome : outcomes) {
            // Direct places were collected above and wait for the allocation; only rules that name
            // a tier move a club at once.
            if (!outcome.Rule->UsesTargetLeagueTier()) continue;
            const int tier = outcome.Rule->GetTargetLeagueTier();
            MoveClubToLeagueTier(*outcome.Club, tier, league.GetDisplayName(), GetLeagueRuleReason(outcome));
            ReportMove(*outcome.Club, tier,
                       outcome.Rule->GetOutcomeType() == LeaguePositionOutcomeType::DirectPromotion);
        }
    }

    void ApplyTournamentResultRules(const TournamentDefinitionSO& tournament) {
        for (const ResultTable& table : FindResultTables(tournament)) {
            // The tables of a groups-only tournament are separate groups, so coming first in one
            // wins no title. The rules are still tried on each table in turn: three rules and four
            // groups make twelve calls.
            if (tournament.GetFormat() != TournamentFormat::GroupsOnly) HonourWinner(tournament, *table.clubs.front());
            for (const TournamentResultRule& rule : tournament.GetResultRules())
                ApplyResultRule(tournament, rule, table);
        }
    }

    std::vector<ResultTable> FindResultTables(const TournamentDefinitionSO& tournament) const {
        // A league's final table is already in the context and serves as a single table with group
        // number 0. Anything else is read from the schedule, and a tournament that is not in it
        // has no tables, so none of its rules apply.
        if (const ClubList* known = FindForLeague(_context.FinalStandingsByLeague, &tournament)) return {{0, *known}};
        const TournamentScheduleState* played = _season.schedule.GetTournamentById(tournament.GetTournamentId());
        return played ? GetResultTables(_season.database, *played) : std::vector<ResultTable>();
    }

    void HonourWinner(const TournamentDefinitionSO& tournament, const ClubDefinitionSO& winner) {
        if (!_news || !_titles.DidPlayerRepresentTournamentWinner(tournament, winner)) return;
        _titles.AwardTournamentTitle(tournament, winner, _season.leagueTierOf(winner));
        _news->QueueTournamentWinnerNews(tournament, winner);
    }

    void ApplyResultRule(const TournamentDefinitionSO& source, const TournamentResultRule& rule,
                         const ResultTable& table) {
        const ClubDefinitionSO* club = table.Pick(rule);
        if (!club) return;
        const std::string reason = GetTournamentResultRuleReason(rule, table.groupNumber);
        if (rule.GetOutcomeType() == TournamentOutcomeType::MoveToLeagueTier) {
            // The old tier is that of the played season, so moves made earlier in this run do not
            // affect it. A smaller number is a higher tier: from 2 to 1 is a promotion, from 1 to
            // 2 a relegation. A club that stays on its tier makes no news.
            const int oldTier = _season.leagueTierOf(*club);
            const int tier = rule.GetTargetLeagueTier();
            MoveClubToLeagueTier(*club, tier, source.GetDisplayName(), reason);
            if (tier != oldTier) ReportMove(*club, tier, tier < oldTier);
        } else if (rule.GetOutcomeType() == TournamentOutcomeType::QualifyForTournament) {
            const TournamentDefinitionSO* target = rule.GetTargetTournament();
            // Only a claim is filed here, with the table's whole club list and the position the
            // rule asks for. It is settled once every competition has been read.
            _context.TournamentQualificationAssignments.push_back(
                {&source, target, table.clubs, source.GetDisplayName(), reason, rule.GetFinalPosition(),
                 GetTournamentQualificationPriority(target)});
        }
    }

    // Takes the club out of the league that now holds it and appends it to the target. A second
    // call with the same tier leaves the lists as they are, but the reason and source of the last
    // call replace the earlier ones.
    void MoveClubToLeagueTier(const ClubDefinitionSO& club, int targetLeagueTier, const std::string& sourceName,
                              const std::string& reason) {
        if (!club.GetNation() || targetLeagueTier < 0) return;
        const LeagueTournamentDefinitionSO* target = FindLeagueOnTier(club, targetLeagueTier);
        if (!target) {
            Log::Warning("ScheduleGeneratorV2: No target league tier {} found for club '{}'.", targetLeagueTier,
                         club.GetClubName());
            return;
        }

        auto& leagues = _context.NextSeasonLeagueClubs;
        const auto holdsClub = [&](const ClubList& clubs) { return std::ranges::find(clubs, &club) != clubs.end(); };
        const auto current = std::ranges::find_if(leagues, [&](const auto& entry) { return holdsClub(entry.second); });
        // A club that is already in the target league keeps its place in the list.
        if (current != leagues.end() && current->first != target) std::erase(current->second, &club);

        ClubList* members = FindForLeague(leagues, target);
        // Adding an entry may invalidate `current`, so it must not be used from here on.
        if (!members) members = &leagues.emplace_back(target, ClubList()).second;
        if (!holdsClub(*members)) members->push_back(&club);
        _context.LeagueReasonByClubId[club.GetClubId()] = reason;
        _context.LeagueSourceByClubId[club.GetClubId()] = sourceName;
    }

    void ReportMove(const ClubDefinitionSO& club, int tier, bool promoted) {
        if (!_news || !IsMyCurrentClub(club)) return;
        if (promoted) {
            _news->QueuePromotionNews(club, FindLeagueOnTier(club, tier));
        } else {
            _news->QueueRelegationNews(club, FindLeagueOnTier(club, tier));
        }
    }

    // A nation's leagues are fetched on the first request and kept for the builder's lifetime,
    // even when the list is empty. If two leagues share a tier, the first in the list is taken.
    const LeagueTournamentDefinitionSO* FindLeagueOnTier(const ClubDefinitionSO& club, int tier) {
        const auto [entry, isNew] = _leaguesByNation.try_emplace(club.GetNation());
        LeagueList& leagues = entry->second;
        if (isNew) leagues = _season.database.GetLeagueTournamentsForNation(club.GetNation());
        const auto league = std::ranges::find(leagues, tier, &LeagueTournamentDefinitionSO::GetLeagueTier);
        return league != leagues.end() ? *league : nullptr;
    }

    const PlayedSeason& _season;
    SeasonNews* _news;
    SeasonOutcomePreviewContext& _context;
    SeasonTitles _titles;
    std::unordered_map<const NationDefinitionSO*, LeagueList> _leaguesByNation;
};

}  // namespace

const ClubList& PlayedSeason::GetMembers(const LeagueTournamentDefinitionSO& league) const {
    // An entry with no clubs counts as no entry.
    const auto members = leagueClubs.find(league.GetTournamentId());
    return members != leagueClubs.end() && !members->second.empty() ? members->second : league.GetClubs();
}

SeasonOutcomePreviewContext BuildSeasonOutcomePreviewContext(const PlayedSeason& season, SeasonNews* news) {
    SeasonOutcomePreviewContext context;
    OutcomeBuilder(season, news, context).Build();
    QualificationAllocation(season, context).ResolveTournamentQualificationClaims(news);
    return context;
}

bool IsMyCurrentClub(const ClubDefinitionSO& club) {
    const Player* user = FindUserPlayer();
    return user && user->GetCurrentClubID() == club.GetClubId();
}

}  // namespace pitchmoor
