#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

class Component;
enum class NewsType;

/// The newspaper items of a season's end, waiting to be shown one after another.
class SeasonNews {
public:
    struct Item {
        NewsType newsType;
        std::string title;
        std::string subtitle;
    };

    void QueueLeagueChampionNews(const ClubDefinitionSO& club);
    /// The new league is null when the club's nation has none on that tier.
    void QueuePromotionNews(const ClubDefinitionSO& club, const LeagueTournamentDefinitionSO* newLeague);
    void QueueRelegationNews(const ClubDefinitionSO& club, const LeagueTournamentDefinitionSO* newLeague);
    /// Only domestic cups, continental club competitions and world tournaments make the paper.
    void QueueTournamentWinnerNews(const TournamentDefinitionSO& tournament, const ClubDefinitionSO& club);
    void QueueQualificationNews(const ClubDefinitionSO& club, const TournamentDefinitionSO& targetTournament);
    /// An item with a blank title or subtitle is dropped.
    void QueueSeasonNews(NewsType newsType, std::string title, std::string subtitle);

    const std::deque<Item>& GetPending() const { return _pendingSeasonNews; }
    void Clear() { _pendingSeasonNews.clear(); }
    /// Also stops showing; for a load.
    void Reset();

    /// Starts showing the queue in a routine of `host`, unless that is under way.
    void TryShowPendingSeasonNews(Component& host);

private:
    /// Without the new league, which the nation may not have, the title says only which way the club went.
    void QueueDivisionStory(NewsType newsType, std::string_view story, const ClubDefinitionSO& club,
                            const LeagueTournamentDefinitionSO* newLeague);
    /// The title is the story's own unless another term is given.
    void QueueStory(NewsType newsType, std::string_view story, const ClubDefinitionSO& club,
                    const std::string& competition = {}, std::string_view titleTerm = {});
    Routine ShowPendingSeasonNewsCoroutine();

    std::deque<Item> _pendingSeasonNews;
    RoutineHandle _showing;
};

}  // namespace pitchmoor
