#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/graphics/svg_document.h"

namespace pitchmoor {

/// The pictures among the assets: "Flags/nl" is `pictures/Flags/nl.svg`. One that is missing or damaged is logged once
/// and draws nothing.
class Pictures : public Singleton<Pictures> {
public:
    /// Logs nothing.
    static bool Exists(std::string_view name);
    /// As authored; zero for a picture that cannot be drawn.
    static Vec2 GetSize(std::string_view name);
    /// Stretched to fill the size; empty for a picture that cannot be drawn.
    static Bitmap Rasterize(std::string_view name, PixelSize size);

private:
    static const std::optional<SvgDocument>& Load(std::string_view name);

    std::map<std::string, std::optional<SvgDocument>, std::less<>> _documents;
};

}  // namespace pitchmoor
