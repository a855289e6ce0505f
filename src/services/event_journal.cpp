/*
 * Turns each event into one line of JSON, appends it to the journal's file and moves the file
 * aside once it is full.
 */
#include "services/event_journal.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_fields.h"

namespace pitchmoor {
namespace {

std::string ToLine(std::string_view name, const EventParameters& parameters, std::string_view id) {
    nlohmann::ordered_json event = {{"time", Clock::UnixNow()}, {"name", name}};
    if (!id.empty()) event["id"] = id;
    auto& values = event["parameters"] = nlohmann::ordered_json::object();
    for (const EventParameter& parameter : parameters) {
        // Keeps the JSON type of the value: the number 3 is written as 3, the text "3" in quotes.
        // Of two parameters with one name the later wins.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    return event.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void EventJournal::Add(std::string_view name, const EventParameters& parameters, std::string_view id) {
    try {
        if (Files::Append(_fileName, ToLine(name, parameters, id)) >= kMaxBytes) {
            Files::Rename(_fileName, _fileName + ".old");
        }
        _failing = false;
    } catch (const DataError& error) {
        if (!std::exchange(_failing, true)) Log::Warning("EventJournal: {}", error.what());
    }
}

}  // namespace pitchmoor
