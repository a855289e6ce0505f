#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// What the store's loaders and save code have in common.
namespace pitchmoor {

/// Sets a text and saves the preferences. When that fails the key is put back as it was, so that no later save
/// writes a change that was reported as lost.
bool TryStorePreference(std::string_view key, std::string_view text);

/// Replaces the nulls in a document's own lists, so that each is dropped as one bad entry and the rest is kept.
void FillNullListEntries(nlohmann::json& document, const nlohmann::json& filler);

}  // namespace pitchmoor
