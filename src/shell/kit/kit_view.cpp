/*
 * Draws a football shirt in layers: the cloth, the pattern, a panel behind the print and the
 * outline. `SetKit` stores the colours and pattern that `DrawContent` reads, while the print
 * consists of `Text` children that `SetPrint` builds on its first call and refills afterwards.
 */
#include "shell/kit/kit_view.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kEnoughContrast = 0.45f;

}  // namespace

void KitView::SetKit(Color primary, Color secondary, std::string pattern) {
    _primary = primary;
    _secondary = secondary;
    _pattern = std::move(pattern);
}

void KitView::SetUnknown() {
    SetKit(Lerp(kRaised, kMuted, 0.25f), kMuted, {});
}

void KitView::SetPrint(std::string_view name, std::string_view number, Color color) {
    // Both labels are built together, so `_name` stands for the two. Their heights take them from
    // 0.25 to 0.79 of the shirt, within the panel of `DrawContent`, which spans 0.22 to 0.79.
    if (!_name) {
        // Sizes are fractions of the shirt's. Most shirts carry no print, so it is built on demand.
        Column(Label(_name, kLabel.Sized(_size * 0.095f).Centered().Lines(1, 0.5f)).Height(_size * 0.12f),
               Label(_number, kScore.Sized(_size * 0.35f).Centered().OneLine()).Height(_size * 0.42f))
            .Padding({_size * 0.28f, _size * 0.25f, _size * 0.28f, 0})
            .Into(GetNode());
    }
    _name->SetPlainText(name);
    _number->SetPlainText(number);
    _name->color = _number->color = color;
}

void KitView::DrawContent(Painter& painter) {
    const Rect rect{0, 0, _size, _size};
    painter.DrawPicture("Kit styles/Shirt", rect, _primary);
    if (!_pattern.empty()) painter.DrawPicture(_pattern, rect, _secondary);
    // An empty number leaves the shirt without a panel, even if there is a name.
    if (_number && !_number->GetText().empty()) {
        // A panel in the colour that sets the print off, as real striped shirts have.
        const auto contrast = [ink = Brightness(_number->color)](Color cloth) {
            return std::abs(Brightness(cloth) - ink);
        };
        // The primary colour serves if its contrast is at least 0.45 or no less than the
        // secondary's: 0.5 is enough against 0.9, while 0.3 loses to 0.8 but beats 0.1.
        const bool primaryServes = contrast(_primary) >= std::fmin(contrast(_secondary), kEnoughContrast);
        painter.FillRect({_size * 0.26f, _size * 0.22f, _size * 0.48f, _size * 0.57f},
                         primaryServes ? _primary : _secondary, _size * 0.04f);
    }
    painter.DrawPicture("Kit styles/Outline", rect);
}

Element Kit(KitView*& kit, float size) {
    return Element::Of<KitView>(size).Size(size).Ref(kit);
}

}  // namespace pitchmoor
