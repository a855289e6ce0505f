/*
 * Covers the screen while an advert runs, with a status line, a progress bar and one close button.
 * `ShowAdvert` opens it, `SetSecondsLeft` redraws it from the number it is handed, and `Close`
 * hides it and reports back.
 */
#include "economy/views/advert_screen.h"

#include <algorithm>

#include "engine/text/localization.h"

namespace pitchmoor {

using namespace Theme;

AdvertScreen::AdvertScreen(Node& node) : Component(node) {
    Mount(
        node,
        Modal(Layer::Purchase,
              Column(
                  Spacer(), Picture("Store/advert").Size(kHugeKit).SelfX(Align::Center),
                  Label(Term("store/advert_title"), kTitle.Centered()),
                  Label(Term("store/advert_explanation"), kBody.In(kMuted).Centered()), Spacer(),
                  Label(_status, kHeading.Centered().OneLine()), Bar(_progress),
                  SecondaryButton("advert_close", {}).Shortcut("Escape").OnClick([this] { Close(); }).Ref(_closeButton))
                  .Gap(kGap)
                  .SelfY(Align::Stretch))
            .Fill(kBackground)
            .Ref(_cover));
}

void AdvertScreen::ShowAdvert(int seconds, std::function<void()> closed) {
    // At least 1, as the bar divides by it, and set before the first redraw, which reads it.
    _length = std::max(seconds, 1);
    _closed = std::move(closed);
    SetSecondsLeft(seconds);
    _cover->SetActive(true);
}

void AdvertScreen::SetSecondsLeft(int seconds) {
    const bool earned = seconds <= 0;
    _status->SetText(Localization::Translate(earned ? "store/advert_earned" : "store/advert_countdown",
                                             {{"SECONDS", std::to_string(seconds)}}));
    // With 12 of 30 seconds left the bar stands at 0.6.
    _progress->fillAmount = 1 - static_cast<float>(seconds) / static_cast<float>(_length);
    _closeButton->SetCaption(Term(earned ? "store/advert_done" : "store/advert_skip"));
    _closeButton->SetLook(earned ? ButtonLook::Primary : ButtonLook::Secondary);
}

void AdvertScreen::Close() {
    _cover->SetActive(false);
    // The callback is taken out before it runs, so a repeated close cannot call it twice, and it
    // may itself open the next advert without losing that one's callback.
    if (const auto closed = std::exchange(_closed, nullptr)) closed();
}

}  // namespace pitchmoor
