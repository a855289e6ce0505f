#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/singleton.h"
#include "engine/math/color.h"

namespace pitchmoor {

struct InlineSprite {
    std::string icon;
    /// None means the colour of the text around it.
    std::optional<Color> color;

    template <class Archive>
    void Fields(Archive& field) {
        field("icon", icon);
        field("color", color);
    }
};

/// The icons that `<sprite name=…>` places in a text, from `tuning/inline_sprites.json`.
class InlineSprites : public Singleton<InlineSprites> {
public:
    /// Null for an unknown name, which is logged once.
    static const InlineSprite* Find(const std::string& name);

private:
    std::optional<std::map<std::string, InlineSprite>> _sprites;
};

}  // namespace pitchmoor
