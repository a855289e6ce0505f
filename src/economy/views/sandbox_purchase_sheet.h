#pragma once

#include "services/purchases/purchase_sheet.h"
#include "shell/kit.h"

namespace pitchmoor {

/// Where a test purchase is made or cancelled, with "purchase_buy" and "purchase_cancel".
class SandboxPurchaseSheet : public Component, public IPurchaseSheet {
public:
    explicit SandboxPurchaseSheet(Node& node);

    void ShowPurchase(const std::string& title, const std::string& price, Answer answer) override;

private:
    void Finish(bool bought);

    SheetView* _sheet = nullptr;
    Text* _title = nullptr;
    Text* _price = nullptr;
    Answer _answer;
};

}  // namespace pitchmoor
