#pragma once

#include <optional>

#include "career/transfers/contract_offer.h"
#include "engine/canvas/button.h"
#include "shell/settable.h"
#include "ui/player/contract_paper.h"

namespace pitchmoor {

/// A club's offer, to be declined or signed. Without data it shows the club that it last showed.
class ContractOfferView : public Component, public ISettable {
public:
    explicit ContractOfferView(Node& root);

    void SetData(const ScreenData& data) override;

private:
    std::string GetIntroduction() const;
    void Accept();
    Routine SignatureSigning();

    ContractPaper* _paper = nullptr;
    Button* _declineButton = nullptr;
    Button* _acceptButton = nullptr;
    /// Keeps him on the screen until the ink is dry.
    Node* _signingCover = nullptr;
    std::shared_ptr<Club> _club;
    std::optional<ContractOffer> _offer;
};

}  // namespace pitchmoor
