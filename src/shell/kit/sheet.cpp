/*
 * Builds modal layers and the panels that slide up over a screen. A sheet is a scrim over the
 * canvas that holds the panel, and showing it runs OnEnable, which starts the slide. The close
 * button, Escape and a tap on the scrim all end in Dismiss, whereas code that calls Close hides
 * the sheet without raising OnDismissed.
 */
#include "shell/kit/sheet.h"

#include "engine/core/tween.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kRiseDistance = 160;
constexpr float kRiseSeconds = 0.2f;
/// What a tall sheet leaves uncovered at the top.
constexpr float kHeadroom = 240;

}  // namespace

Element Modal(int layer) {
    return Stack().OnLayer(layer).Fill(kScrim).BlocksInput().Padding(kMargin).AlignY(Align::Center).Hidden();
}

SheetView::SheetView(Node& node, const std::string& name, const Words& title, Element content) : Widget(node) {
    SetLayer(Layer::Sheet);
    background = kScrim;
    blocksInput = true;
    // The panel's lower corners lie below the canvas.
    ChangeBox().padding = {0, kHeadroom, 0, -kCorner};

    // The panel hangs 44 below the canvas, so its bottom padding is 44 + 44 = 88 to leave 44 in
    // sight. It blocks input itself, so that a tap on it does not reach the scrim and dismiss the
    // sheet.
    Column(
        Row(Label(title, kHeading.OneLine()).Ref(_title).Grow(),
            IconButton(name + "_close", "close", ButtonLook::Quiet).Shortcut("Escape").OnClick([this] { Dismiss(); })),
        std::move(content).Grow())
        .Gap(kTinyGap)
        .Padding({kMargin, kSmallGap, kMargin, kMargin + kCorner})
        .Fill(kBar)
        .Radius(kCorner)
        .SelfY(Align::End)
        .BlocksInput()
        .Ref(_panel)
        .Into(node);
}

void SheetView::OnEnable() {
    _panel->localPosition.y = -kRiseDistance;
    Tween::MoveY(*_panel, 0, kRiseSeconds).SetEase(Ease::OutCubic).UseRealTime();
}

void SheetView::OnRelease(bool tapped) {
    if (tapped) Dismiss();
}

// Hides the sheet first, so that listeners find it closed.
void SheetView::Dismiss() {
    Close();
    OnDismissed.Raise();
}

Element ConfirmSheet(const std::string& name, const Words& title, const Words& question, const Words& confirmCaption,
                     ButtonLook confirmLook, std::function<void()> onConfirm) {
    Button* cancel = nullptr;
    Button* confirm = nullptr;
    Element sheet = Sheet(name, title, Label(question, kBody.In(kMuted)),
                          Line(SecondaryButton(name + "_cancel", Term("shell_cancel")).Grow().Ref(cancel),
                               MainButton(name + "_confirm", confirmCaption, confirmLook).Grow().Ref(confirm)));
    // Both buttons go through Close, so neither answer raises OnDismissed.
    for (Button* button : {cancel, confirm}) button->Bind([&view = sheet.Get<SheetView>()] { view.Close(); });
    confirm->Bind(std::move(onConfirm));
    return sheet;
}

}  // namespace pitchmoor
