#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/singleton.h"

namespace pitchmoor {

/// Small values that belong to the installation and not to a career, in one file of the data folder. It is written at
/// `Save`, when the application is paused and when the engine ends. A damaged file is set aside, never overwritten.
class Preferences : public Singleton<Preferences> {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    Preferences();
    ~Preferences();

    /// A key that is absent or holds the other type gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// False when the file could not be written; the changes then wait for the next call. The first failure of a run
    /// is logged.
    static bool Save();

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Load();
    void Write();
    void SetDamagedFileAside();

    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _fileIsDamaged = false;
    bool _failing = false;
};

}  // namespace pitchmoor
