/*
 * Shows a card with the state of the transfer window and, while an opening lies ahead, the number
 * of weeks until then. SetData asks the TimeController for both facts and writes them into labels
 * bound by the constructor. Nothing is cached, so the card changes only when SetData runs again.
 */
#include "ui/player/transfer_tab.h"

#include <fmt/core.h>

#include "career/time_controller.h"
#include "engine/text/localization.h"
#include "shell/colors.h"
#include "shell/kit/basics.h"

namespace pitchmoor {

using namespace Theme;

TransferTab::TransferTab(Node& node) : Component(node) {
    Mount(node, HeroCard(Row(Emblem("swap_horiz"),
                             Lines(Label(Term("transfer_window"), kHeading.OneLine()),
                                   Label(_openingInXWeeksText, kSmall.OneLine()))
                                 .Grow(),
                             Label(_transferWindowStatusText, kLabel.In(kInk))
                                 .Named("window_status")
                                 .Padding({kGap, kSmallGap})
                                 .Radius(kRound))
                             .Gap(kGap)));
}

void TransferTab::SetData(const ScreenData&) {
    TimeController& clock = *TimeController::Instance;
    const bool open = clock.CheckTransferWindow();
    _transferWindowStatusText->background = open ? Colors::PositiveEffectColor : Colors::NegativeEffectColor;
    _transferWindowStatusText->SetText(
        Localization::Translate(open ? "transfer_window_open" : "transfer_window_closed"));

    const int weeks = clock.GetWeeksTillTransferWindow();
    // A count of 0 or less hides the line. Its text is still written, which does no harm while
    // hidden, and a later call with a positive count shows it again.
    _openingInXWeeksText->SetShown(weeks > 0);
    _openingInXWeeksText->SetText(Localization::Translate("transfer_window_opening", {Counted("WEEKS", weeks)}));
}

}  // namespace pitchmoor
