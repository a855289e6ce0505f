/*
 * Asks whether a test purchase goes ahead and hands the answer to whoever opened the sheet. Both
 * buttons and a dismissal end in Finish, which closes the sheet and answers the waiting order.
 */
#include "economy/views/sandbox_purchase_sheet.h"

#include "economy/views/card_parts.h"

namespace pitchmoor {

using namespace Theme;

SandboxPurchaseSheet::SandboxPurchaseSheet(Node& node) : Component(node) {
    Mount(node,
          Sheet("purchase", Term("store/test_purchase"),
                WideCard().Holding(Emblem("diamond", kGem), Label(_title, kHeading.Lines(2)).Grow(),
                                   Label(_price, kHeading)),
                Line(Icon("info", kGold), Label(Term("store/no_real_money"), kBody.In(kGold)).Grow()),
                Line(SecondaryButton("purchase_cancel", Term("shell_cancel")).Grow().OnClick([this] { Finish(false); }),
                     PrimaryButton("purchase_buy", Term("store/buy")).Grow().OnClick([this] { Finish(true); })))
              .OnLayer(Layer::Purchase)
              .Ref(_sheet));
    // Dismissing the sheet counts as cancelling, so the order still gets its answer.
    Listen(_sheet->OnDismissed, [this] { Finish(false); });
}

void SandboxPurchaseSheet::ShowPurchase(const std::string& title, const std::string& price, Answer answer) {
    // An order that is still waiting would otherwise never end.
    Finish(false);
    _answer = std::move(answer);
    _title->SetPlainText(title);
    _price->SetPlainText(price);
    _sheet->Open();
}

void SandboxPurchaseSheet::Finish(bool bought) {
    _sheet->Close();
    // The answer is taken out before it is called. A second press then finds none, and an answer
    // that opens another purchase does not have its new order wiped.
    if (const Answer answer = std::exchange(_answer, nullptr)) answer(bought);
}

}  // namespace pitchmoor
