/*
 * Ranks the clubs by rating and shows them twenty at a time. SetTeamsOnPage is the one place that
 * fills rows: opening the screen, the arrows and the jump to the user's club all end there. It
 * fetches and sorts the clubs anew on each call, so only the page number is kept between calls and
 * a changed rating shows at the next page turn.
 */
#include "ui/club/club_ranking_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "career/game_manager.h"
#include "engine/text/formats.h"
#include "shell/colors.h"
#include "ui/club/shown_club.h"
#include "world/club.h"
#include "world/club_widgets.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr int kClubsOnPage = 20;
constexpr float kRankWidth = 76;

}  // namespace

// Ratings 80 B, 84 C and 80 A come out as C, A, B. Clubs equal in both rating and name keep the
// order they came in.
void SortByRating(RankedClubs& clubs) {
    std::ranges::stable_sort(clubs, [](const auto& a, const auto& b) {
        return a->GetRating() != b->GetRating() ? a->GetRating() > b->GetRating()
                                                : NameLess(a->GetClubName(), b->GetClubName());
    });
}

ClubRankingTeam::ClubRankingTeam(Node& node) : Component(node) {
    Mount(node,
          ListRow({}, Label(_rankingText, kSmall.RightAligned().OneLine()).Width(kRankWidth), Kit(_kit, kSmallKit),
                  Label(_teamNameText, kBody.OneLine()).Grow(), Flag(_flag), Badge(_rating, kSmallKit))
              .Height(kTableRowHeight)
              .Padding({kSmallGap, 0, kGap, 0})
              .Gap(kSmallGap)
              .Radius(0)
              .Ref(_button));
}

// The plain overload must run first: it resets the kit, flag, background and listeners, and would
// wipe out what is set after it.
void ClubRankingTeam::SetTeam(int ranking, const Club& club) {
    const int clubId = club.GetClubID();
    SetTeam(ranking, club.GetClubName(), club.GetRating());
    ShowKit(*_kit, RuntimeClubs::GetClubDefinitionById(clubId));
    ShowFlag(*_flag, RuntimeClubs::GetNationDefinitionById(club.GetNationID()));
    if (clubId == GetUsersClubId()) _button->background = Colors::MyClubBackground;
    _button->SetListener([clubId] { OpenForClub(CanvasKey::ClubOverview, clubId); });
}

// Resets each part that the other overload may have set, so a row used before shows nothing of its
// former club.
void ClubRankingTeam::SetTeam(int ranking, const std::string& displayName, int score) {
    _button->GetNode().SetName(fmt::format("rank_{}", ranking));
    _button->background = Colors::NormalBackground;
    _button->RemoveAllListeners();
    _rankingText->SetText(FormatCount(ranking));
    _teamNameText->SetPlainText(displayName);
    _rating->SetRating(score);
    _kit->SetUnknown();
    _flag->SetShown(false);
}

ClubRankingView::ClubRankingView(Node& root) : Component(root) {
    _page = &Page(
        root, Term("hub_club_rankings"), _clubObjects.In(TableCard().Padding({0, kCardPadding})),
        Footer(Line(
            IconButton("previous_page", "chevron_left").OnClick([this] { ChangePage(-1); }).Ref(_previousButton),
            Label(_currentShownText, kStrong.Centered().OneLine()).Named("shown_range").Grow(),
            IconButton("next_page", "chevron_right").OnClick([this] { ChangePage(1); }).Ref(_nextButton),
            SmallButton("my_club", Term("ranking_my_club"), ButtonLook::Primary).OnClick([this] { GoToMyClub(); }))));
}

RankedClubs ClubRankingView::GetRankedClubs() {
    RankedClubs clubs;
    for (const ClubDefinitionSO* definition : RuntimeClubs::GetTournamentDatabase()->GetClubs()) {
        // National teams and negative ids are no part of the ranking.
        if (definition->GetIsNationalTeam() || definition->GetClubId() < 0) continue;
        // A definition for which the career has no club is left out and takes up no rank.
        if (auto club = GameManager::Instance->GetCompatibilityClub(definition->GetClubId()))
            clubs.push_back(std::move(club));
    }
    SortByRating(clubs);
    return clubs;
}

void ClubRankingView::SetTeamsOnPage(int page) {
    const RankedClubs clubs = GetRankedClubs();
    const int count = static_cast<int>(clubs.size());
    // Counting from 0, 20 clubs end on page 0 and 21 on page 1. The max keeps an empty list on
    // page 0.
    const int lastPage = std::max(count - 1, 0) / kClubsOnPage;
    _currentPage = Clamp(page, 0, lastPage);

    const int start = _currentPage * kClubsOnPage;
    // The last page may be short: with 45 clubs page 2 runs from index 40 up to 45 and reads "41 -
    // 45". No clubs read "0 - 0".
    const int end = std::min(start + kClubsOnPage, count);
    _clubObjects.Clear();
    for (int index = start; index < end; ++index) _clubObjects.Add().SetTeam(index + 1, *clubs[index]);
    _currentShownText->SetText(fmt::format("{} - {}", FormatCount(count > 0 ? start + 1 : 0), FormatCount(end)));
    _previousButton->SetInteractable(_currentPage > 0);
    _nextButton->SetInteractable(_currentPage < lastPage);
    _page->GetScroll().ScrollTo(0);
}

void ClubRankingView::GoToMyClub() {
    const RankedClubs clubs = GetRankedClubs();
    const auto mine = std::ranges::find(clubs, GetUsersClubId(), &Club::GetClubID);
    // A user without a ranked club gets the first page.
    if (mine == clubs.end()) return SetTeamsOnPage(0);

    const int index = static_cast<int>(mine - clubs.begin());
    // Index 47 is row 7 on page 2. The page has to be filled before centering, since that creates
    // the row, and it also scrolls to the top, which would undo an earlier centering.
    SetTeamsOnPage(index / kClubsOnPage);
    _page->GetScroll().CenterOn(*_clubObjects[index % kClubsOnPage].GetNode().Get<Widget>());
}

}  // namespace pitchmoor
