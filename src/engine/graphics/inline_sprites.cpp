/*
 * Looks up inline sprites in a table that the first call to Find loads and the singleton keeps. A
 * load that fails with a DataError leaves an empty table, so it is not tried again.
 */
#include "engine/graphics/inline_sprites.h"

#include "engine/core/log.h"
#include "engine/io/json_fields.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kTable = "tuning/inline_sprites.json";

std::map<std::string, InlineSprite> LoadSprites() {
    try {
        return LoadAsset<std::map<std::string, InlineSprite>>(kTable);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

}  // namespace

const InlineSprite* InlineSprites::Find(const std::string& name) {
    auto& sprites = Instance->_sprites;
    if (!sprites) sprites = LoadSprites();
    // An unknown name is stored with an empty icon, so later lookups find it and log nothing.
    const auto [entry, isNew] = sprites->try_emplace(name);
    if (isNew) Log::Error("The inline sprite '{}' is not in '{}'.", name, kTable);
    return entry->second.icon.empty() ? nullptr : &entry->second;
}

}  // namespace pitchmoor
