#pragma once

#include <string>
#include <string_view>

#include "shell/kit/basics.h"

namespace pitchmoor {

/// A football shirt in two colours, which may carry a name and a number.
class KitView : public Widget {
public:
    KitView(Node& node, float size) : Widget(node), _size(size) { SetUnknown(); }

    /// The pattern is a picture such as "Kit styles/Kit_3" and takes the secondary colour; it may be empty.
    void SetKit(Color primary, Color secondary, std::string pattern);
    /// The grey shirt of a side that is not known.
    void SetUnknown();
    void SetPrint(std::string_view name, std::string_view number, Color color);

protected:
    void DrawContent(Painter& painter) override;

private:
    float _size;
    Color _primary;
    Color _secondary;
    std::string _pattern;
    Text* _name = nullptr;
    Text* _number = nullptr;
};

Element Kit(KitView*& kit, float size = Theme::kMediumKit);

}  // namespace pitchmoor
