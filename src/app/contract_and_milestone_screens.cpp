/*
 * Registers the screens for contracts, interested clubs, trophies, the season's end and
 * retirement. A view is attached to its screen in the same statement, so no state passes between
 * them.
 */
#include "app/areas.h"
#include "shell/navigation.h"
#include "ui/player/contract_offer_view.h"
#include "ui/player/contract_view.h"
#include "ui/player/end_of_season_review.h"
#include "ui/player/interested_club_view.h"
#include "ui/player/retirement_view.h"
#include "ui/player/trophy_cabinet.h"

namespace pitchmoor {

void AddContractAndMilestoneScreens() {
    Navigation& navigation = *Navigation::Instance;
    navigation.AddScreen(CanvasKey::MyContract).Add<ContractView>();
    navigation.AddScreen(CanvasKey::TransferInterestedClubs).Add<InterestedClubView>();
    navigation.AddScreen(CanvasKey::ContractOffer).Add<ContractOfferView>();
    navigation.AddScreen(CanvasKey::TrophyCabinet).Add<TrophyCabinet>();
    // The season review asks for `ScreenKind::BaseMenu`; the other five screens leave the kind to
    // the default of `AddScreen`.
    navigation.AddScreen(CanvasKey::EndSeasonReview, ScreenKind::BaseMenu).Add<EndOfSeasonReview>();
    navigation.AddScreen(CanvasKey::Retirement).Add<RetirementView>();
}

}  // namespace pitchmoor
