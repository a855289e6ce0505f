#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/io/files.h"

namespace pitchmoor {

/// Small values that belong to the installation and not to a career, in one file of the data folder. It is written at
/// `Save`, when the application is paused and when the engine ends, and a copy of it beside, which differs from it only
/// after a crash between the two writes. When the file is damaged, missing or cannot be read, the values come from the
/// copy. A copy that is damaged or behind a good file is written anew from it. Any other file that cannot be used is
/// set aside before it is written anew, and never overwritten: while the file cannot be set aside nothing is written,
/// and while the copy cannot, the file alone is. While neither can be used and one cannot be read at start, or the file
/// can be neither read nor set aside, either may hold the only values there are: nothing is written in that run, and
/// the next start reads both again.
class Preferences : public Singleton<Preferences> {
public:
    static constexpr std::string_view kFileName = "preferences.json";
    static constexpr std::string_view kCopyName = "preferences.last-good.json";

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

    /// True when every value began again from nothing at start, as neither the file nor its copy could be used and one
    /// of them was damaged.
    static bool WereLost() { return Instance->_lost; }
    /// Why nothing is written in this run: at start a file that may hold the values could not be read, and the copy
    /// could not stand in for it, or it could not be set aside. `No` otherwise. The values are then those of the copy,
    /// when it could be read, or else none.
    static Files::Unwritable WhyUnread() { return Instance->_unread; }

    /// False when the file could not be written, or is not written in this run; the changes then wait for the next
    /// call. The first failure of a write is logged and raises `OnBeganFailing`. A copy that cannot be written fails
    /// nothing: it is logged once.
    static bool Save();
    static inline Signal<Files::Unwritable> OnBeganFailing;

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    /// What came of reading one of the two files.
    enum class Reading { Read, Missing, Damaged, Unread };
    /// False when there is no such file; throws `DataError` for a damaged one.
    bool Load(std::string_view name);
    /// Adds what went wrong to `problems`.
    Reading TryLoad(std::string_view name, std::string& problems);
    /// True when what could not be used is to be set aside, and both files written anew, at once.
    bool LoadFileOrCopy();
    /// Notes a copy that cannot be read to be set aside.
    bool CopyMatchesFile();
    void Write();
    /// Before it is written over; throws when it cannot be set aside.
    void SetAsideIfDamaged(std::string_view name);

    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    /// Those to set aside before the next write.
    std::vector<std::string_view> _damagedFiles;
    bool _lost = false;
    Files::Unwritable _unread = Files::Unwritable::No;
    bool _failing = false;
    bool _copyFailing = false;
};

}  // namespace pitchmoor
