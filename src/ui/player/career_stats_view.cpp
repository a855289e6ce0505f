/*
 * Builds the table of the user's career, with a row for a season, a transfer row where the club
 * changes, and a separate card for the national team. SetData empties the list and spawns it again
 * from the seasons in GameManager, so it can be called repeatedly. Season rows and the national
 * team's row are the same component, filled through SetClub.
 */
#include "ui/player/career_stats_view.h"

#include "career/game_manager.h"
#include "engine/graphics/rich_text.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "shell/kit/page.h"
#include "world/club.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kSeasonWidth = 50;
constexpr float kFigureWidth = 88;

// Used for the headings and for the rows, so that their columns line up. The club cell takes the
// width that the fixed columns leave.
Element TableLine(Element season, Element club, Element games, Element goals, Element assists, Element rating) {
    return Row(std::move(season).Width(kSeasonWidth), std::move(club).Grow(), std::move(games).Width(kFigureWidth),
               std::move(goals).Width(kFigureWidth), std::move(assists).Width(kFigureWidth),
               std::move(rating).Width(kFigureWidth))
        .Gap(kTinyGap)
        .Padding({kGap, kTinyGap})
        .MinHeight(kTableRowHeight);
}

Element Headings(const Words& title) {
    constexpr TextStyle style = kLabel.RightAligned().OneLine();
    // The empty Stack holds the place of the season column, so the title stands above the club
    // names.
    return TableLine(Stack(), Label(title, kLabel.OneLine()), Label(Term("career_games"), style),
                     Label(Term("career_goals"), style), Label(Term("career_assists"), style),
                     Label(Term("career_rating"), style));
}

}  // namespace

CareerStatsClubObject::CareerStatsClubObject(Node& node) : Component(node) {
    constexpr TextStyle figure = kBody.RightAligned().OneLine();
    Mount(node,
          TableLine(Label(_seasonText, kSmall.OneLine()),
                    Line(Kit(_kit, kSmallKit), Label(_clubNameText, kBody.Lines(2)).Grow()), Label(_gamesText, figure),
                    Label(_goalsText, figure), Label(_assistsText, figure), Label(_ratingText, figure.Bold())));
}

void CareerStatsClubObject::SetClub(std::optional<int> season, const Club& club, const Statistics& totals,
                                    float averageRating, int titles) {
    // The label reads markup, so the name is escaped before the trophy tags are added; escaping
    // afterwards would turn the tags into plain text. Two titles append two sprites.
    std::string name = EscapeMarkup(club.GetClubName());
    for (int title = 0; title < titles; ++title) name += "<sprite name=\"trophy\">";

    // Without a season the label is left untouched, not emptied. The national team therefore has
    // an object of its own that never gets a season.
    if (season) _seasonText->SetText(std::to_string(*season));
    _kit->SetKit(club.GetPrimaryColor(), club.GetSecondaryColor(), club.GetFullKitStyleImage());
    _clubNameText->SetText(name);
    _gamesText->SetText(FormatCount(totals.GetGamesPlayed()));
    _goalsText->SetText(FormatCount(totals.GetGoals()));
    _assistsText->SetText(FormatCount(totals.GetAssists()));
    // Without games there is no average to show, so a dash takes its place.
    _ratingText->SetText(totals.GetGamesPlayed() != 0 ? FormatDecimal(averageRating, 1) : "-");
}

CareerStatsTransferObject::CareerStatsTransferObject(Node& node) : Component(node) {
    Mount(node, Line(Icon("swap_horiz", kAccent, kSmallIcon), Label(_transferText, kSmall).Grow())
                    .Padding({kGap, kSmallGap})
                    .Fill(kRaised));
}

void CareerStatsTransferObject::SetText(bool freeTransfer, const Club& club, int transferSum) {
    const std::string clubName = club.GetClubName();
    // A negative club ID means that he has no club. This is tested first, because such a move with
    // a sum of 0 would otherwise read as a free transfer to a club.
    if (club.GetClubID() < 0) {
        _transferText->SetPlainText(Localization::Translate("career_transfer_contract_ended"));
    } else if (transferSum == 0 || freeTransfer) {
        // Either condition is enough: a sum of 0 counts as free without the flag, and with the
        // flag set a sum of 500000 is not mentioned.
        _transferText->SetPlainText(Localization::Translate("career_transfer_free", {{"CLUB", clubName}}));
    } else {
        _transferText->SetPlainText(Localization::Translate(
            "career_transfer_signed", {{"CLUB", clubName}, {"TRANSFERSUM", FormatMoney(transferSum)}}));
    }
}

CareerStatsView::CareerStatsView(Node& root) : Component(root) {
    Page(root, Term("hub_stats"), TableCard(Headings(Term("career_clubs")), Column().Ref(_rootObject)),
         TableCard(Headings(Term("career_national_team")), Embed<CareerStatsClubObject>().Ref(_nationalTeamStats)));
}

void CareerStatsView::SetData(const ScreenData&) {
    // Done before the check for a player, so that without one the list is empty instead of showing
    // the rows of an earlier call.
    _rootObject->DestroyChildren();
    GameManager& career = *GameManager::Instance;
    if (!career.GetMyPlayer()) return;

    // The last season that was not skipped, which need not be the one just before in the list.
    const PlayerSeason* previous = nullptr;
    for (const PlayerSeason& season : career.GetSeasons()) {
        const bool played = season.GetTotalSeasonStats(/*includeNationalTeam=*/false).GetGamesPlayed() != 0;
        // A season without club games is skipped unless it is the first or at his current club.
        // Take club 3 with 20 games, club 5 with none and club 3 with 10, where 3 is the current
        // club: the second season is skipped, previous stays at club 3, and no transfer row
        // appears before the third.
        if (previous && !played && season.GetClubID() != career.GetMyPlayer()->GetCurrentClubID()) continue;

        // The transfer row has to be spawned before the season row, as children stand in the order
        // in which they are added. The first season gets one too.
        if (!previous || previous->GetClubID() != season.GetClubID()) SpawnTransferObject(season);
        SpawnSeasonObject(season);
        previous = &season;
    }
    SetNationalTeamStats();
}

void CareerStatsView::SpawnSeasonObject(const PlayerSeason& season) {
    const auto club = GameManager::Instance->GetCompatibilityClub(season.GetClubID());
    if (!club) return;

    // Games for the national team are left out here because they have their own card.
    const Statistics totals = season.GetTotalSeasonStats(/*includeNationalTeam=*/false);
    _rootObject->AddChild().Add<CareerStatsClubObject>().SetClub(season.GetSeason(), *club, totals,
                                                                 totals.GetAverageRating(), season.GetTrophies());
}

void CareerStatsView::SpawnTransferObject(const PlayerSeason& season) {
    const auto club = GameManager::Instance->GetCompatibilityClub(season.GetClubID());
    if (!club) return;

    _rootObject->AddChild().Add<CareerStatsTransferObject>().SetText(season.GetFreeTransfer(), *club,
                                                                     season.GetTransferSum());
}

void CareerStatsView::SetNationalTeamStats() {
    const GameManager& career = *GameManager::Instance;
    // Needs a player; SetData has already returned if there is none.
    const auto team = career.GetCompatibilityNationalTeam(career.GetMyPlayer()->GetNationalityID());
    // Switches the parent and not just the row, so that what surrounds the row disappears with it.
    _nationalTeamStats->GetNode().GetParent()->SetActive(team != nullptr);
    if (!team) return;

    const CareerRecord& record = career.GetRecord();
    _nationalTeamStats->SetClub(std::nullopt, *team, record.GetNationalTeamStatistics(),
                                record.GetTotalNationalTeamAverageRating(), /*titles=*/0);
}

}  // namespace pitchmoor
