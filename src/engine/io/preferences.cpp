#include "engine/io/preferences.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_fields.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

/// JSON holds only UTF-8, and a preference may hold any bytes.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        byte == '%' || byte >= 0x80 ? escaped += fmt::format("%{:02X}", byte) : escaped += static_cast<char>(byte);
    }
    return escaped;
}

}  // namespace

Preferences::Preferences() {
    Files::RemoveLeftovers(kFileName);
    Files::RemoveLeftovers(kCopyName);
    if (LoadFileOrCopy()) Save();
}

bool Preferences::LoadFileOrCopy() {
    std::string problems;
    const Reading file = TryLoad(kFileName, problems);
    if (file == Reading::Read) {
        // A copy that is missing, damaged, unreadable or behind the file, as after a crash between the two writes, is
        // written anew: it never holds more than the file. One that cannot be read is set aside first.
        _changed = !CopyMatchesFile();
        return !_damagedFiles.empty();
    }
    // The copy also stands in for a missing file, as after a crash between setting a damaged one aside and writing.
    const Reading copy = TryLoad(kCopyName, problems);
    if (copy == Reading::Read) {
        // It differs from the file only after a crash between the two writes, and so stands in for one that cannot be
        // read as for a damaged one, and either way the file is set aside.
        Log::Warning("Preferences: Read from the last good copy. {}",
                     problems.empty() ? "The file is missing." : problems);
        _changed = true;
        if (file == Reading::Missing) return false;
        _damagedFiles.push_back(kFileName);
        if (file == Reading::Damaged) return true;
        // At once: one that can be neither read nor set aside is kept as when neither could be read.
        const Files::Unwritable unread = std::exchange(_unread, Files::Unwritable::No);
        try {
            SetAsideIfDamaged(kFileName);
        } catch (const DataError& error) {
            _unread = unread;
            Log::Error(
                "Preferences: The file cannot be set aside either; nothing is written in this run, for the next "
                "start to read it. {}",
                error.what());
        }
        return _unread == Files::Unwritable::No;
    }
    if (file == Reading::Unread || copy == Reading::Unread) {
        // Either may hold the only values there are, and none is written over.
        Log::Error(
            "Preferences: Going on without them; nothing is written in this run, for the next start to read "
            "them. {}",
            problems);
        return false;
    }
    if (file == Reading::Damaged) _damagedFiles.push_back(kFileName);
    if (copy == Reading::Damaged) _damagedFiles.push_back(kCopyName);
    if (_damagedFiles.empty()) return false;
    Log::Error("Preferences: Starting afresh. {}", problems);
    _changed = true;
    _lost = true;
    return true;
}

Preferences::Reading Preferences::TryLoad(std::string_view name, std::string& problems) {
    try {
        return Load(name) ? Reading::Read : Reading::Missing;
    } catch (const DataError& error) {
        problems += problems.empty() ? error.what() : fmt::format(" {}", error.what());
        _values.clear();
        // A file that could be read but not understood is damaged; one that could not be read says why.
        if (!dynamic_cast<const FileError*>(&error)) return Reading::Damaged;
        if (_unread == Files::Unwritable::No) _unread = CauseOf(error);
        return Reading::Unread;
    }
}

bool Preferences::CopyMatchesFile() {
    std::optional<std::string> file;
    try {
        file = Files::Read(kFileName);
    } catch (const DataError&) {
        return false;
    }
    try {
        return Files::Read(kCopyName) == file;
    } catch (const FileError& error) {
        // It holds nothing that the file does not, but what cannot be read is kept aside all the same.
        Log::Warning("Preferences: The copy cannot be read. {}", error.what());
        _damagedFiles.push_back(kCopyName);
        return false;
    } catch (const DataError&) {
        return false;
    }
}

Preferences::~Preferences() {
    Save();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Instance->Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Instance->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) {
    return Instance->_values.contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Instance->Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Instance->Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    Instance->_changed |= Instance->_values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    Instance->_changed |= !Instance->_values.empty();
    Instance->_values.clear();
}

bool Preferences::Save() {
    // Not even values that were set anew may take the place of those that could not be read.
    if (Instance->_unread != Files::Unwritable::No) return false;
    try {
        if (Instance->_changed) Instance->Write();
        Instance->_failure = Files::Unwritable::No;
        return true;
    } catch (const DataError& error) {
        if (std::exchange(Instance->_failure, CauseOf(error)) == Files::Unwritable::No) {
            Log::Error("Preferences: Not saved. {}", error.what());
            OnBeganFailing.Raise(CauseOf(error));
        }
        return false;
    }
}

bool Preferences::Load(std::string_view name) {
    const auto text = Files::Read(name);
    if (!text) return false;

    std::map<std::string, Json> entries;
    ReadJson(ParseJson(*text, name), entries, name);
    for (const auto& [key, json] : entries) {
        Value& value = _values[PercentDecode(key)];
        if (json.is_string()) {
            value = PercentDecode(json.get<std::string>());
        } else {
            ReadJson(json, value.emplace<int>(), fmt::format("{}, {}", name, key));
        }
    }
    return true;
}

void Preferences::Write() {
    SetAsideIfDamaged(kFileName);

    Json document = Json::object();
    for (const auto& [key, value] : _values) {
        const int* number = std::get_if<int>(&value);
        document[Escape(key)] = number ? Json(*number) : Json(Escape(std::get<std::string>(value)));
    }
    const std::string text = ToText(document, /*indent=*/2) + '\n';
    Files::Replace(kFileName, text);
    _changed = false;
    // The file holds the values; without the copy a damaged file would only have less to come back from.
    try {
        SetAsideIfDamaged(kCopyName);
        Files::Replace(kCopyName, text);
        _copyFailing = false;
    } catch (const DataError& error) {
        if (!std::exchange(_copyFailing, true)) Log::Warning("Preferences: The copy is not kept. {}", error.what());
    }
}

void Preferences::SetAsideIfDamaged(std::string_view name) {
    const auto damaged = std::ranges::find(_damagedFiles, name);
    if (damaged == _damagedFiles.end()) return;
    Log::Warning("Preferences: The file that could not be used is kept as '{}'.", Files::SetAside(name));
    _damagedFiles.erase(damaged);
}

}  // namespace pitchmoor
