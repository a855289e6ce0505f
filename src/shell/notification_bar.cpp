/*
 * Queues texts and shows them one at a time in a sliding toast. ShowNotification calls ShowNext
 * only when nothing shows. From then on the end of each slide-out calls ShowNext again, until an
 * empty queue hides the toast and clears _showingMessage.
 */
#include "shell/notification_bar.h"

#include <algorithm>

#include "engine/core/tween.h"
#include "shell/kit/gauges.h"
#include "shell/timer_bar.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kTimeToShowNotification = 2.8f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kHiddenY = 340;

}  // namespace

NotificationBar::NotificationBar(Node& node) : Component(node) {
    Image* fill = nullptr;
    Element toast =
        Card(Line(Icon("notifications", kAccent), Label(_notificationText, kBody.Lines(3)).Named("toast").Grow()),
             Bar(fill).Height(kLine).Fill(kCard).With<TimerBar>().Ref(_notificationTimer));
    Mount(node, Stack(std::move(toast).Padding({kCardPadding, kGap}).Fill(kRaised).Hidden().Ref(_notificationObject))
                    .OnLayer(Layer::Toast)
                    .Padding({kMargin, kSmallGap})
                    .AlignY(Align::Start));
}

void NotificationBar::ShowNotification(const std::string& text) {
    // A text that already waits moves to the back: with A, B waiting, a new A gives B, A. The text
    // on show has left the queue, so it can be queued once more.
    std::erase(_notificationsOnHold, text);
    _notificationsOnHold.push_back(text);
    if (!_showingMessage) ShowNext();
}

bool NotificationBar::Holds(const std::string& text) const {
    return (_showingMessage && _notificationText->GetText() == text) ||
           std::ranges::find(_notificationsOnHold, text) != _notificationsOnHold.end();
}

void NotificationBar::ShowNext() {
    _showingMessage = !_notificationsOnHold.empty();
    _notificationObject->SetActive(_showingMessage);
    if (!_showingMessage) return;

    _notificationText->SetText(_notificationsOnHold.front());
    _notificationsOnHold.erase(_notificationsOnHold.begin());
    _notificationTimer->StartTimer(kTimeToShowNotification);
    _notificationObject->localPosition.y = kHiddenY;
    Tween::MoveY(*_notificationObject, 0, kSlideSeconds).SetEase(Ease::OutCubic);
    // Set up at once but held back for 2.8 seconds, well past the 0.5 of the slide-in, so the two
    // tweens do not fight over the position. The next text follows after about 2.8 + 0.5 = 3.3
    // seconds.
    Tween::MoveY(*_notificationObject, kHiddenY, kSlideSeconds)
        .SetEase(Ease::OutCubic)
        .SetDelay(kTimeToShowNotification)
        .OnComplete([this] { ShowNext(); });
}

}  // namespace pitchmoor
