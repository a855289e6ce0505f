#pragma once

#include <functional>
#include <string>

#include "shell/kit/buttons.h"

namespace pitchmoor {

/// Covers the canvas, dims it and takes all input; its children are centred. It is hidden at first.
Element Modal(int layer);
template <class... Children>
Element Modal(int layer, Children... children) {
    return Modal(layer).Holding(std::move(children)...);
}

/// A panel that rises from the bottom edge over everything on its screen. Its close button, Escape or a tap beside it
/// dismiss it, and it goes away with its screen.
class SheetView : public Widget {
public:
    Signal<> OnDismissed;

    /// The close button is named `<name>_close`.
    SheetView(Node& node, const std::string& name, const Words& title, Element content);

    void Open() { SetShown(true); }
    void Close() { SetShown(false); }
    void SetTitle(const Words& title) { _title->SetText(title); }

protected:
    void OnEnable() override;
    void OnDisable() override { Close(); }
    void OnRelease(bool tapped) override;

private:
    void Dismiss();

    Node* _panel = nullptr;
    Text* _title = nullptr;
};

/// Put long content in a `Scroll`.
template <class... Children>
Element Sheet(const std::string& name, const Words& title, Children... children) {
    return Element::Of<SheetView>(name, title, Column(std::move(children)...).Gap(Theme::kGap)).Hidden();
}

/// A sheet that asks before something is done. Its buttons are `<name>_confirm` and `<name>_cancel`.
Element ConfirmSheet(const std::string& name, const Words& title, const Words& question, const Words& confirmCaption,
                     ButtonLook confirmLook, std::function<void()> onConfirm);

}  // namespace pitchmoor
