#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/row_list.h"
#include "shell/kit/buttons.h"
#include "shell/kit/gauges.h"
#include "shell/kit/kit_view.h"
#include "shell/kit/page.h"
#include "shell/settable.h"

namespace pitchmoor {

class Club;
using RankedClubs = std::vector<std::shared_ptr<Club>>;

/// Best rated first, then by name.
void SortByRating(RankedClubs& clubs);

/// One row of the club ranking.
class ClubRankingTeam : public Component {
public:
    explicit ClubRankingTeam(Node& node);

    void SetTeam(int ranking, const Club& club);
    /// A row that stands for no club.
    void SetTeam(int ranking, const std::string& displayName, int score);

private:
    Button* _button = nullptr;
    Text* _rankingText = nullptr;
    KitView* _kit = nullptr;
    Text* _teamNameText = nullptr;
    Image* _flag = nullptr;
    BadgeView* _rating = nullptr;
};

/// Every club of the world by rating, a page at a time.
class ClubRankingView : public Component, public ISettable {
public:
    explicit ClubRankingView(Node& root);

    void SetData(const ScreenData&) override { SetTeamsOnPage(0); }
    static RankedClubs GetRankedClubs();

    /// A page beyond either end gives the first or the last.
    void SetTeamsOnPage(int page);
    void ChangePage(int pageChange) { SetTeamsOnPage(_currentPage + pageChange); }
    void GoToMyClub();

private:
    PageView* _page = nullptr;
    RowList<ClubRankingTeam> _clubObjects;
    Text* _currentShownText = nullptr;
    Button* _previousButton = nullptr;
    Button* _nextButton = nullptr;
    int _currentPage = 0;
};

}  // namespace pitchmoor
