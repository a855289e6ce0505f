/*
 * Turns events of a season's end into translated newspaper items and shows them through the
 * celebration display. The methods named for an event choose a story key, from which the title and
 * subtitle terms are built, and the finished texts go to the back of one queue. A single routine
 * takes items from the front and waits across frames while a celebration runs. Queue and routine
 * share the deque, so it may change whenever the routine is suspended.
 */
#include "competitions/season_end/season_news.h"

#include <utility>

#include <fmt/core.h>

#include "competitions/continental_competition.h"
#include "engine/core/component.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "shell/celebration.h"
#include "world/career_queries.h"
#include "world/local_names.h"
#include "world/people/player.h"
#include "world/reference/club_definition.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

/// By the competition's level, read from its id as well as its name, which need not say it.
std::string_view QualificationStory(const TournamentDefinitionSO& competition) {
    // Any level other than the two named, including one that is not recognised, falls to the last
    // story.
    switch (GetInternationalCompetitionForTournament(competition.GetTournamentId(), competition.GetDisplayName())) {
        case InternationalCompetition::ChampionsLeague: return "championsleague";
        case InternationalCompetition::EuropaLeague: return "europaleague";
        default: return "conferenceleague";
    }
}

}  // namespace

void SeasonNews::QueueLeagueChampionNews(const ClubDefinitionSO& club) {
    QueueStory(NewsType::trophy, "champions", club);
}

void SeasonNews::QueuePromotionNews(const ClubDefinitionSO& club, const LeagueTournamentDefinitionSO* newLeague) {
    QueueDivisionStory(NewsType::trophy, "promotion", club, newLeague);
}

void SeasonNews::QueueRelegationNews(const ClubDefinitionSO& club, const LeagueTournamentDefinitionSO* newLeague) {
    QueueDivisionStory(NewsType::relegation, "relegation", club, newLeague);
}

void SeasonNews::QueueDivisionStory(NewsType newsType, std::string_view story, const ClubDefinitionSO& club,
                                    const LeagueTournamentDefinitionSO* newLeague) {
    if (newLeague) return QueueStory(newsType, story, club, newLeague->GetDisplayName());
    // Only the title term changes: a promotion without a league uses
    // "newspaper_promotion_unnamed_title" but keeps "newspaper_promotion_subtitle".
    QueueStory(newsType, story, club, {}, fmt::format("newspaper_{}_unnamed_title", story));
}

void SeasonNews::QueueTournamentWinnerNews(const TournamentDefinitionSO& tournament, const ClubDefinitionSO& club) {
    const TournamentScope scope = tournament.GetScope();
    if (scope == TournamentScope::DomesticCup) {
        // No competition is passed here, so the COMPETITION placeholder is filled with an empty
        // text.
        QueueStory(NewsType::trophy, "cupwin", club);
    } else if (scope == TournamentScope::ContinentalClub || scope == TournamentScope::WorldTournament) {
        QueueStory(NewsType::trophy, "internationalcup", club, LocalName(tournament));
    }
}

void SeasonNews::QueueQualificationNews(const ClubDefinitionSO& club, const TournamentDefinitionSO& targetTournament) {
    QueueStory(NewsType::trophy, QualificationStory(targetTournament), club, targetTournament.GetDisplayName());
}

void SeasonNews::QueueStory(NewsType newsType, std::string_view story, const ClubDefinitionSO& club,
                            const std::string& competition, std::string_view titleTerm) {
    // There may be no user player, in which case LASTNAME is empty and the item is still queued.
    const Player* user = FindUserPlayer();
    const std::vector<Placeholder> placeholders = EscapeValues({{"CLUB", LocalName(club)},
                                                                {"LASTNAME", user ? user->GetLastName() : ""},
                                                                {"SCORE", ""},
                                                                {"COMPETITION", competition}});
    // The story key yields both terms, so "cupwin" needs "newspaper_cupwin_title" and
    // "newspaper_cupwin_subtitle". A new story key needs its own pair.
    const std::string title = titleTerm.empty() ? fmt::format("newspaper_{}_title", story) : std::string(titleTerm);
    QueueSeasonNews(newsType, Localization::Translate(title, placeholders),
                    Localization::Translate(fmt::format("newspaper_{}_subtitle", story), placeholders));
}

void SeasonNews::QueueSeasonNews(NewsType newsType, std::string title, std::string subtitle) {
    if (IsBlank(title) || IsBlank(subtitle)) return;
    _pendingSeasonNews.push_back({newsType, std::move(title), std::move(subtitle)});
}

void SeasonNews::Reset() {
    Clear();
    // Clearing alone would leave the routine waiting until it next found the queue empty.
    _showing.Stop();
}

void SeasonNews::TryShowPendingSeasonNews(Component& host) {
    // A second routine would drain the same queue alongside the first. Items queued while one runs
    // need no new start, since its loop checks the queue again after each item.
    if (_showing.IsRunning() || _pendingSeasonNews.empty()) return;
    _showing = host.StartRoutine(ShowPendingSeasonNewsCoroutine());
}

Routine SeasonNews::ShowPendingSeasonNewsCoroutine() {
    while (!_pendingSeasonNews.empty()) {
        while (Celebration::IsRunning) co_await NextFrame();
        // Another season may have ended, without news, while the paper was in use.
        if (_pendingSeasonNews.empty()) break;

        // The item is moved out and removed before the next wait, so clearing or extending the
        // queue meanwhile cannot affect the one on show.
        const Item item = std::move(_pendingSeasonNews.front());
        _pendingSeasonNews.pop_front();
        // Without a celebration instance the item is already off the queue and is dropped unseen.
        if (Celebration::Instance) Celebration::Instance->ShowCelebration(item.newsType, item.title, item.subtitle);
        while (Celebration::IsRunning) co_await NextFrame();
        // The extra frame separates two items and lets another celebration start in between, which
        // the wait at the top of the loop then respects.
        co_await NextFrame();
    }
}

}  // namespace pitchmoor
