#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/json_fields.h"
#include "engine/text/strings.h"

namespace pitchmoor {

/// What the analytics stand-in, or the one with that file, has recorded: objects of "name" and "parameters".
inline std::vector<Json> RecordedEvents(std::string_view file = "analytics.jsonl") {
    std::vector<Json> events;
    for (const std::string& line : SplitLines(Files::Read(file).value_or(""))) events.push_back(ParseJson(line, file));
    return events;
}

inline std::vector<std::string> RecordedEventNames(std::string_view file = "analytics.jsonl") {
    std::vector<std::string> names;
    for (const Json& event : RecordedEvents(file)) names.push_back(event.at("name"));
    return names;
}

}  // namespace pitchmoor
