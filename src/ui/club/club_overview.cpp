/*
 * Shows one club and binds the buttons that lead on from it. SetData turns the screen's data into
 * a club, Show writes the facts, and SetButtons and SetForceTransferButton decide which actions
 * exist for that club. A bought offer ends in Show again, so the whole page is worked out anew
 * from the career's state.
 */
#include "ui/club/club_overview.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "engine/core/scene.h"
#include "engine/text/localization.h"
#include "shell/kit/gem_price.h"
#include "shell/navigation.h"
#include "shell/notification_bar.h"
#include "ui/club/league_table.h"
#include "ui/club/shown_club.h"
#include "ui/world/tournament_sections.h"
#include "world/club_widgets.h"
#include "world/extensions.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

// Tiers count from 0, so tier 0 is passed on as 1. A club without a league gets a dash.
std::string DescribeLeague(const LeagueTournamentDefinitionSO* league) {
    return league ? fmt::format("{} ({})", LocalName(*league), Extensions::GetNominal(league->GetLeagueTier() + 1))
                  : "-";
}

}  // namespace

TeamCard::TeamCard(Node& node) : Component(node) {
    Mount(node, Card(Row(Kit(_kit, kLargeKit),
                         Lines(Label(_name, kHeading.Lines(2)).Named("team_name"),
                               Line(Flag(_flag), Label(_subtitle, kSmall.Lines(2))))
                             .Grow(),
                         Badge(_rating))
                         .Gap(kGap))
                    .Ref(_card));
}

// Overwrites every part of the card, so it can be shown again for another team without clearing it
// first.
void TeamCard::Show(const ClubDefinitionSO& team, const std::string& name, const std::string& subtitle, int rating) {
    _card->background = ClubGlow(&team);
    ShowKit(*_kit, &team);
    ShowFlag(*_flag, team.GetNation());
    _name->SetPlainText(name);
    _subtitle->SetPlainText(subtitle);
    _rating->SetRating(rating);
}

ClubOverview::ClubOverview(Node& node) : Component(node) {
    Mount(
        node,
        Column(
            Embed<TeamCard>().Ref(_card),
            Card(Fact(Term("club_league"), _leagueName), Fact(Term("club_position"), _leagueRankingText),
                 Fact(Term("club_continental"), _internationalCompetition)),
            List(MenuRow("league_table", "leaderboard", Term("hub_league_table")).Ref(_leagueTableButton),
                 MenuRow("continental", "public", Term("club_continental")).Ref(_internationalCompetitionButton),
                 MenuRow("calendar", "calendar_month", Term("hub_calendar")).Ref(_scheduleButton)),
            Card(Row(Lines(Label(Term("club_force_transfer"), kStrong), Label(Term("club_force_transfer_hint"), kSmall))
                         .Grow(),
                     SmallButton("force_transfer", {}, ButtonLook::Primary).Ref(_forceTransferButton))
                     .Gap(kGap))
                .Ref(_forceTransfer))
            .Gap(kGap));
}

// Without a known club or a player the page keeps what it had. The test for the player matters
// further down, where SetForceTransferButton reads his rating without asking again.
void ClubOverview::SetData(const ScreenData& data) {
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(GetShownClubId(data));
    if (club && GameManager::Instance->GetMyPlayer()) Show(*club);
}

void ClubOverview::Show(const ClubDefinitionSO& club) {
    const TournamentScheduleState* continental = FindInternationalTournament(club.GetClubId());
    // A club may have no nation; its subtitle is then empty.
    _card->Show(club, LocalName(club), club.GetNation() ? LocalName(*club.GetNation()) : "",
                GetRuntimeClubRating(club));
    _leagueName->SetPlainText(DescribeLeague(FindLeagueOf(club.GetClubId())));
    _leagueRankingText->SetText(GetLeagueRanking(club.GetClubId()));
    _internationalCompetition->SetPlainText(continental ? continental->GetLocalDisplayName()
                                                        : Extensions::ToCompString(InternationalCompetition::None));
    SetButtons(club);
}

void ClubOverview::SetButtons(const ClubDefinitionSO& club) {
    const int clubId = club.GetClubId();
    _leagueTableButton->SetShown(FindLeagueOf(clubId) != nullptr);
    // The listener keeps the id, not the club. The table is switched to the league before its
    // screen opens, and it is looked for among inactive nodes too, as it need not be active while
    // this page is up.
    _leagueTableButton->SetListener([clubId] {
        Scene::Find<LeagueTable>(Inactive::Include)->ChangeCompetitionType(CompetitionType::League);
        OpenForClub(CanvasKey::ClubLeagueTable, clubId);
    });

    const TournamentScheduleState* continental = FindInternationalTournament(clubId);
    _internationalCompetitionButton->SetShown(continental != nullptr);
    // With no tournament the row has just been hidden, so whatever it was bound to before can't be
    // tapped.
    if (continental) {
        _internationalCompetitionButton->SetListener(
            [request = TournamentViewRequest{continental->GetTournamentId(), false}] {
                Navigation::Instance->OpenMenu(CanvasKey::InternationalCalendar, request);
            });
    }

    _scheduleButton->SetListener([clubId] { OpenForClub(CanvasKey::ClubCalendar, clubId); });
    SetForceTransferButton(club);
}

// An offer can be bought from a club that is not the user's, is not interested already, is no
// national team and plays in a league. If one of these fails, the card is hidden and neither price
// nor listener is touched.
void ClubOverview::SetForceTransferButton(const ClubDefinitionSO& club) {
    GameManager& career = *GameManager::Instance;
    const int clubId = club.GetClubId();
    const bool offered = clubId != GetUsersClubId() && !career.GetInterestedClubs().Contains(clubId) &&
                         !club.GetIsNationalTeam() && FindLeagueOf(clubId);
    _forceTransfer->SetActive(offered);
    if (!offered) return;

    // The price depends on how far the club is above the player: a club of 80 and a player
    // averaging 72 pass 8, and a player better than the club passes a negative number.
    const int cost = MiscSettings::Instance->GetForceTransferGemCost(
        club.GetRating() - career.GetMyPlayer()->GetPlayerStats().GetAverageRating());
    SetGemPrice(*_forceTransferButton, cost, career.GetBalance().CheckGemBalance(cost));
    // The captured cost is the one on the button, so the player pays what he saw. The club is
    // captured by reference and must outlive this binding.
    _forceTransferButton->SetListener([this, &club, cost] { ForceTransfer(club, cost); });
}

// Takes the gems first and adds the club second, so an offer is never made unpaid. If the club
// can't be added any more, the same cost is given back: 30 taken, 30 refunded.
void ClubOverview::ForceTransfer(const ClubDefinitionSO& club, int cost) {
    GameManager& career = *GameManager::Instance;
    // A refused purchase ends before the club is added and needs no refund.
    if (!career.GetBalance().MakeGemPurchase(cost)) return;
    if (!career.AddClubToInterestedClubs(club.GetClubId(), /*force=*/true)) {
        career.GetBalance().RefundGemPurchase(cost);
        return NotificationBar::Instance->ShowNotification(Localization::Translate("club_force_transfer_too_late"));
    }

    NotificationBar::Instance->ShowNotification(
        Localization::Translate("club_force_transfer_offer", EscapeValues({{"CLUB", club.GetClubName()}})));
    // Tests the conditions for the offer afresh, so the card goes once the club counts as
    // interested.
    Show(club);
}

}  // namespace pitchmoor
