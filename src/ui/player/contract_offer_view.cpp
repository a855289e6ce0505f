/*
 * Shows a club's offer on a contract paper, with buttons to decline or accept it. SetData makes
 * the offer from the club and fills the paper. Accept locks the page and starts a routine that
 * writes the signature, and that routine calls Sign at its end. The button handlers use _offer
 * unchecked, which works because SetData disables both buttons when there is no offer.
 */
#include "ui/player/contract_offer_view.h"

#include "career/game_manager.h"
#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "shell/kit.h"
#include "world/club.h"

namespace pitchmoor {

ContractOfferView::ContractOfferView(Node& root) : Component(root) {
    Page(root, Term("offer_title"), Embed<ContractPaper>().Ref(_paper),
         Modal(Layer::Sheet).Fill(Color::Clear()).Ref(_signingCover),
         Footer(Line(SecondaryButton("decline", Term("offer_decline"))
                         .Grow()
                         .OnClick([this] { _offer->Decline(); })
                         .Ref(_declineButton),
                     PrimaryButton("accept", Term("offer_accept"), "draw")
                         .Grow()
                         .OnClick([this] { Accept(); })
                         .Ref(_acceptButton))));
}

void ContractOfferView::SetData(const ScreenData& data) {
    // Data of another type leaves _club as it was, and the next line then makes a new offer from
    // that club.
    if (const auto* club = std::any_cast<std::shared_ptr<Club>>(&data)) _club = *club;
    _offer = ContractOffer::From(_club);

    // Lowers the cover that an earlier Accept raised; the buttons it disabled are set again below.
    _signingCover->SetActive(false);
    _paper->GetNode().SetActive(_offer.has_value());
    for (Button* button : {_declineButton, _acceptButton}) button->SetInteractable(_offer.has_value());
    if (!_offer) return;

    const char* start = _offer->StartsImmediately() ? "transfer_immediately" : "transfer_nexttransferwindow";
    _paper->Show(*_club, _offer->GetContract(), GetIntroduction(), Localization::Translate(start));
}

std::string ContractOfferView::GetIntroduction() const {
    const GameManager& career = *GameManager::Instance;
    // The values are escaped because the paper passes the introduction to SetText, where a name
    // could be read as markup.
    return Localization::Translate(_offer->IsExtension() ? "transfer_intro_extension" : "transfer_intro_transfer",
                                   EscapeValues({{"LASTNAME", career.GetMyPlayer()->GetFullName()},
                                                 {"CURRENTCLUB", career.HasClub() ? career.GetCurrentClubName() : "-"},
                                                 {"CLUB", _club->GetClubName()}}));
}

void ContractOfferView::Accept() {
    // If the offer refuses, the page stays as it is and both buttons remain usable.
    if (!_offer->Accept()) return;
    for (Button* button : {_declineButton, _acceptButton}) button->SetInteractable(false);
    _signingCover->SetActive(true);
    StartRoutine(SignatureSigning());
}

Routine ContractOfferView::SignatureSigning() {
    while (_paper->GetSignatureFill() < 1) {
        co_await NextFrame();
        // Adds 0.6 to 1.0 of the signature per second, drawn anew each frame, so the pen moves
        // unevenly and needs about 1 to 1.7 seconds. The fill may end slightly above 1, which
        // DrawSignature clamps.
        _paper->SetSignatureFill(_paper->GetSignatureFill() + Random::Range(0.6f, 1.0f) * Time::DeltaTime());
    }
    co_await Seconds(ContractOffer::kSigningDelay);
    _offer->Sign();
}

}  // namespace pitchmoor
