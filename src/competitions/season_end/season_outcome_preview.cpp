/*
 * Ranks the clubs of next season's leagues and turns a season's working record into ordered text
 * lines for the log. The ranking comes first, because the preview's constructor takes its result
 * and looks up each league of the same context in it. The preview holds its own copies of all
 * names and reasons, so it can be logged after the context is gone. The separate qualification log
 * reads the context directly but shares the builder that sorts those lines.
 */
#include "competitions/season_end/season_outcome_preview.h"

#include <algorithm>

#include "competitions/runtime_clubs.h"
#include "competitions/season_rosters.h"
#include "engine/core/log.h"
#include "engine/text/formats.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

// Each rating is read once, before sorting, so every comparison of a club uses the same value. The
// result is written back over the by-value parameter, which has exactly as many places as there
// are entries.
ClubList Rank(ClubList clubs) {
    struct Entry {
        int rating;
        const ClubDefinitionSO* club;
    };
    std::vector<Entry> entries;
    for (const auto* club : clubs) entries.push_back({GetRuntimeClubRating(*club), club});
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        // With ratings 70, 75 and 70, the 75 comes first and the two 70s follow by name.
        return a.rating != b.rating ? a.rating > b.rating : NameLess(a.club->GetClubName(), b.club->GetClubName());
    });
    std::ranges::transform(entries, clubs.begin(), &Entry::club);
    return clubs;
}

bool IsListedBefore(const LeagueTournamentDefinitionSO* a, const LeagueTournamentDefinitionSO* b) {
    const auto nationName = [](const auto* league) {
        // A league may have no nation, and is then compared under an empty name.
        return league->GetNation() ? league->GetNation()->GetNationName() : "";
    };
    const int order = CompareNames(nationName(a), nationName(b));
    // Tier counts only within one nation, so a second tier can precede the top tier of a nation
    // listed later.
    return order != 0 ? order < 0 : a->GetLeagueTier() < b->GetLeagueTier();
}

std::vector<NextSeasonLeagueMembershipPreview> BuildLeagueMembershipPreview(
    const SeasonOutcomePreviewContext& context, const ClubListsByTournamentId& leagueClubs) {
    LeagueList leagues;
    for (const auto& [league, clubs] : context.NextSeasonLeagueClubs) leagues.push_back(league);
    std::ranges::stable_sort(leagues, IsListedBefore);

    std::vector<NextSeasonLeagueMembershipPreview> lines;
    for (const auto* league : leagues) {
        // The lookup does not add missing leagues, so the map must come from this same context.
        // The clubs keep the order they have in it.
        for (const auto* club : leagueClubs.at(league->GetTournamentId())) {
            // A club without an entry did not move: its previous league falls back to the present
            // one and its reason to "Stayed". The text is returned by value, since the fallback
            // may be a temporary.
            const auto entryOr = [&](const auto& byClubId, const std::string& fallback) {
                const auto entry = byClubId.find(club->GetClubId());
                return entry == byClubId.end() ? fallback : entry->second;
            };
            lines.push_back({league->GetDisplayName(), club->GetClubName(),
                             entryOr(context.PreviousLeagueByClubId, league->GetDisplayName()),
                             entryOr(context.LeagueReasonByClubId, "Stayed")});
        }
    }
    return lines;
}

std::vector<NextSeasonTournamentQualificationPreview> BuildQualificationPreview(
    const SeasonOutcomePreviewContext& context) {
    // Sorting a copy leaves the context's own order as it was.
    auto lines = context.TournamentQualificationPreview;
    std::ranges::stable_sort(lines, [](const auto& a, const auto& b) {
        const int order = CompareNames(a._tournamentName, b._tournamentName);
        return order != 0 ? order < 0 : NameLess(a._clubName, b._clubName);
    });
    return lines;
}

}  // namespace

SeasonOutcomePreview::SeasonOutcomePreview(const SeasonOutcomePreviewContext& context,
                                           const ClubListsByTournamentId& leagueClubs)
    : _leagueMemberships(BuildLeagueMembershipPreview(context, leagueClubs)),
      _qualifications(BuildQualificationPreview(context)) {}

void SeasonOutcomePreview::LogLines() const {
    for (const auto& line : _leagueMemberships) {
        Log::Info("NEXT LEAGUE | Club='{}' | League='{}' | Previous='{}' | Reason='{}'", line._clubName,
                  line._leagueName, line._previousLeagueName, line._reason);
    }
    for (const auto& line : _qualifications) {
        Log::Info("NEXT TOURNAMENT | Club='{}' | Tournament='{}' | Source='{}' | Reason='{}'", line._clubName,
                  line._tournamentName, line._sourceName, line._reason);
    }
}

ClubListsByTournamentId RankNextSeasonLeagueClubs(const SeasonOutcomePreviewContext& context) {
    ClubListsByTournamentId leagueClubs;
    for (const auto& [league, clubs] : context.NextSeasonLeagueClubs) {
        // Duplicates go before ranking, so a club listed twice takes one rank. A league without
        // clubs still gets an entry, which the preview's lookup relies on.
        leagueClubs[league->GetTournamentId()] = Rank(DistinctClubs(clubs));
    }
    return leagueClubs;
}

void LogQualificationAllocations(const SeasonOutcomePreviewContext& context) {
    const auto lines = BuildQualificationPreview(context);
    Log::Info("SEASON QUALIFICATION DEBUG | START");
    // Points into the sorted lines, which stay unchanged while the loop runs.
    const std::string* heading = nullptr;
    for (const auto& line : lines) {
        // The lines are sorted by tournament name, so a name that differs from the last heading
        // opens a new group. Three lines for one tournament and one for another give two headings,
        // with team counts 3 and 1.
        if (!heading || *heading != line._tournamentName) {
            heading = &line._tournamentName;
            Log::Info("SEASON QUALIFICATION DEBUG | Tournament='{}' | TeamCount={}", *heading,
                      std::ranges::count(lines, *heading, &NextSeasonTournamentQualificationPreview::_tournamentName));
        }
        Log::Info("SEASON QUALIFICATION DEBUG | Tournament='{}' | Club='{}' | Source='{}' | Reason='{}'", *heading,
                  line._clubName, line._sourceName, line._reason);
    }
    Log::Info("SEASON QUALIFICATION DEBUG | END");
}

}  // namespace pitchmoor
