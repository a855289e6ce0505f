/*
 * Builds the fixed surroundings of the screens and returns the `Frame` that gives access to them.
 * `AddShell` adds the palette, then the canvas, then the `Frame` on it, whose constructor lays out
 * the bar and the slots. Only after that can `Navigation` and the overlays be mounted, since they
 * go into nodes that the `Frame` has made.
 */
#include "shell/frame.h"

#include "engine/canvas/canvas.h"
#include "shell/buffering_screen.h"
#include "shell/celebration.h"
#include "shell/colors.h"
#include "shell/kit/buttons.h"
#include "shell/navigation.h"
#include "shell/notification_bar.h"

namespace pitchmoor {

using namespace Theme;

namespace {

/// The arrow lines up with the page's margin, while its touch area reaches into it.
Element BackButton(Button*& button, Node*& slot) {
    constexpr float kSlotWidth = kIcon + kSmallGap;
    // The icon sits in the middle of a button `kTouchSize` wide, so a padding of half the
    // difference cancels the empty space left of the arrow.
    return Stack(IconButton("back", "arrow_back", ButtonLook::Quiet).Shortcut("Escape").Ref(button))
        .Width(kSlotWidth)
        .Padding({(kIcon - kTouchSize) / 2, 0, 0, 0})
        .Ref(slot);
}

}  // namespace

// The title starts hidden and the corner active, just as `SetTitle` leaves them after an empty
// title. Both lie in one stack, so only one may show.
Frame::Frame(Node& node) : Component(node) {
    Mount(
        node,
        Column(Row(BackButton(_backButton, _backSlot).Hidden(),
                   Stack(Label(_title, kHeading.Lines(2)).MinHeight(kTouchSize).Hidden(), Stack().Ref(_corner)).Grow(),
                   Stack().Padding({kSmallGap, 0, 0, 0}).Ref(_currencySlot))
                   .Padding({kMargin, kSmallGap}),
               Stack().Grow().Ref(_screens), Stack().Ref(_menuSlot), Stack().Overlay().Ref(_overlays))
            .Fill(kBackground));
}

void Frame::SetTitle(const Words& title) {
    _title->SetText(title);
    _title->SetShown(!title.text.empty());
    _corner->SetActive(title.text.empty());
}

Frame& AddShell(Node& parent) {
    parent.AddChild("Palette").Add<Colors>();

    Node& canvas = parent.AddChild("Canvas");
    canvas.Add<Canvas>();
    Frame& frame = canvas.Add<Frame>();
    frame.GetScreens().Add<Navigation>(frame);
    Embed<NotificationBar>().Into(frame.GetOverlays());
    Embed<Celebration>().Into(frame.GetOverlays());
    Embed<BufferingScreen>().Into(frame.GetOverlays());
    return frame;
}

}  // namespace pitchmoor
