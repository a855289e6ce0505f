/*
 * Reads SVG pictures by name and keeps the parsed documents in the singleton. GetSize and
 * Rasterize go through Load, which stores failed reads as well, so a missing or damaged picture is
 * logged once and then gives a zero size and an empty bitmap.
 */
#include "engine/graphics/pictures.h"

#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace pitchmoor {
namespace {

std::string AssetPath(std::string_view name) {
    return fmt::format("pictures/{}.svg", name);
}

std::optional<SvgDocument> ReadDocument(const std::string& path) {
    try {
        const std::optional<std::string> text = Resources::TryRead(path);
        if (text) return SvgDocument(*text);
        Log::Error("The picture '{}' is missing.", path);
    } catch (const DataError& error) {
        Log::Error("The picture '{}' is damaged: {}.", path, error.what());
    }
    return std::nullopt;
}

}  // namespace

bool Pictures::Exists(std::string_view name) {
    const auto loaded = Instance->_documents.find(name);
    // A picture that is not loaded yet is only looked for, not parsed, so a damaged file counts as
    // existing until Load has failed on it.
    return loaded != Instance->_documents.end() ? loaded->second.has_value() : Resources::Exists(AssetPath(name));
}

Vec2 Pictures::GetSize(std::string_view name) {
    const auto& document = Load(name);
    return document ? document->GetSize() : Vec2(0);
}

Bitmap Pictures::Rasterize(std::string_view name, PixelSize size) {
    const auto& document = Load(name);
    return document ? document->Rasterize(size) : Bitmap();
}

const std::optional<SvgDocument>& Pictures::Load(std::string_view name) {
    auto& documents = Instance->_documents;
    const auto loaded = documents.find(name);
    if (loaded != documents.end()) return loaded->second;
    return documents.emplace(name, ReadDocument(AssetPath(name))).first->second;
}

}  // namespace pitchmoor
