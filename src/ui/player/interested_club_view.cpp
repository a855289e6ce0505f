/*
 * Shows the clubs that want the user, one card per record held by GameManager. SetData empties the
 * list and passes each record to a new item, whose SetDetails looks up the club, fills the card
 * and lists the objectives. The results of those objectives are folded into one flag, which
 * decides whether the offer opens for nothing or for gems. The buttons keep the club id, not the
 * record, and act through GameManager and the navigation.
 */
#include "ui/player/interested_club_view.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "shell/kit/page.h"
#include "shell/navigation.h"
#include "ui/club/league_ranking.h"
#include "ui/club/shown_club.h"
#include "world/club_widgets.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

// Puts the club id into the node name, so club 12 gets "remove_12" and the same button on two
// cards can be told apart.
void Wire(Button& button, const char* name, int clubId, Button::Action action) {
    button.GetNode().SetName(fmt::format("{}_{}", name, clubId));
    button.SetListener(std::move(action));
}

}  // namespace

InterestedClubItem::InterestedClubItem(Node& node) : Component(node) {
    Element club = Row(
        Kit(_kit, kHugeIcon),
        Lines(Label(_clubName, kHeading.OneLine()), Line(Flag(_flag, kSmallIcon), Label(_leagueName, kSmall.OneLine())))
            .Grow(),
        Badge(_rating, kTableRowHeight));
    Mount(node,
          Card(Tappable({}, std::move(club).Gap(kGap)).Ref(_clubOverviewButton),
               List(Label(Term("interested_hint"), kLabel.Lines(2)), _transferObjectives.In(Column().Gap(kGap)))
                   .Ref(_objectives),
               Line(IconButton({}, "delete").Ref(_removeButton), SmallButton({}, {}).Grow().Ref(_negotiateButton)))
              .Gap(kGap)
              .Ref(_card));
}

void InterestedClubItem::SetDetails(const InterestedClub& record) {
    const int clubId = record.GetClubID();
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(clubId);
    // An id without a definition hides the card and leaves the rest unfilled.
    GetNode().SetActive(club != nullptr);
    if (!club) return;

    const LeagueTournamentDefinitionSO* league = FindLeagueOf(clubId);
    _card->background = ClubGlow(club);
    ShowKit(*_kit, club);
    ShowFlag(*_flag, club->GetNation());
    _clubName->SetPlainText(club->GetClubName());
    _leagueName->SetPlainText(league ? LocalName(*league) : "");
    _rating->SetRating(GetRuntimeClubRating(*club));

    // Starts true, so a club without objectives gives its offer free. The &= does not stop at a
    // miss: results of false and true give false, with both rows listed.
    bool allReached = true;
    _transferObjectives.Clear();
    for (const Objective& objective : record.GetObjectives())
        allReached &= _transferObjectives.Add().SetObjective(objective, record.GetWeeksRemaining());
    _objectives->SetActive(!_transferObjectives.empty());

    Wire(*_clubOverviewButton, "club", clubId, [clubId] { OpenForClub(CanvasKey::ClubOverview, clubId); });
    Wire(*_removeButton, "remove", clubId, [clubId] {
        // The removal comes first, so that the screen opened next is not filled while the club is
        // still listed.
        GameManager::Instance->RemoveClubFromInterestedClubs(clubId);
        Navigation::Instance->OpenMenu(CanvasKey::TransferInterestedClubs);
    });
    SetNegotiateButton(clubId, allReached);
}

void InterestedClubItem::SetNegotiateButton(int clubId, bool allReached) {
    const int cost = MiscSettings::Instance->ShowTransferOfferGemCost;
    const std::string caption = Localization::Translate("View offer");
    _negotiateButton->SetCaption(allReached ? caption
                                            : fmt::format("{} {} <sprite name=\"gem\">", caption, FormatCount(cost)));
    _negotiateButton->SetLook(allReached ? ButtonLook::Primary : ButtonLook::Secondary);
    _negotiateButton->SetInteractable(allReached || GameManager::Instance->GetBalance().CheckGemBalance(cost));
    Wire(*_negotiateButton, "view_offer", clubId, [=] {
        // The balance is tried again at the tap, since the check above dates from when the card
        // was filled. If all is reached, the && stops before MakeGemPurchase and no gems are
        // spent; a refused purchase opens nothing.
        if (!allReached && !GameManager::Instance->GetBalance().MakeGemPurchase(cost)) return;
        OpenForClub(CanvasKey::ContractOffer, clubId);
    });
}

InterestedClubView::InterestedClubView(Node& root) : Component(root) {
    Page(root, Term("interested_title"), EmptyNote("travel_explore", Term("interested_none")).Ref(_noClubsItem),
         _items.In(List()));
}

void InterestedClubView::SetData(const ScreenData&) {
    _items.Clear();
    for (const auto& record : GameManager::Instance->GetInterestedClubIDs()) _items.Add().SetDetails(*record);
    _noClubsItem->SetActive(_items.empty());
}

}  // namespace pitchmoor
