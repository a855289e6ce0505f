#pragma once

#include <memory>
#include <string>

#include "world/reference/continent.h"
#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

/// The content of a text file, shared by all who use it; null for none.
using TextAsset = std::shared_ptr<const std::string>;

/// A nation as authored.
struct NationDefinitionSO {
    int _nationId = 0;
    std::string _nationName{};
    Continent _continent = Continent::None;
    /// A picture resource.
    std::string _flag{};
    /// One name a line.
    TextAsset _firstNamesFile{};
    TextAsset _lastNamesFile{};

    int GetNationId() const { return _nationId; }
    const std::string& GetNationName() const { return _nationName; }
    Continent GetContinent() const { return _continent; }
    const std::string& GetFlag() const { return _flag; }
    const TextAsset& GetFirstNamesFile() const { return _firstNamesFile; }
    const TextAsset& GetLastNamesFile() const { return _lastNamesFile; }

    /// What validation calls it.
    std::string GetAssetName() const;
    ValidationMessages ValidateDefinition() const;
};

}  // namespace pitchmoor
