/*
 * Exports the texts of event cards to a semicolon-separated file and replaces them with generated
 * terms. Both steps number the cards by position, so the list must keep its order between them for
 * the ids to match.
 */
#include "progression/events/event_parser.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/io/fields.h"

namespace pitchmoor {

void EventParser::WriteToCSV(const std::string& path) const {
    std::ofstream file(path);
    for (int id = 0; const RandomEvent& event : events) {
        file << fmt::format("event_id{};{};{};{};{}\n", id++, event.EventTitle, event.EventDescription,
                            event.LeftEffects.GetTitle(), event.RightEffects.GetTitle());
    }
    // A file that could not be opened is caught here as well, since its stream stays in the failed
    // state.
    if (!file.flush()) throw DataError(fmt::format("Cannot write '{}'.", path));
}

void EventParser::RenameEventTitlesAndDescriptions() {
    for (int id = 0; RandomEvent & event : events) {
        const std::string prefix = fmt::format("event_id{}", id++);
        event.EventTitle = prefix + "_title";
        event.EventDescription = prefix + "_description";
        event.LeftEffects.SetTitle(prefix + "_lefteffect");
        event.RightEffects.SetTitle(prefix + "_righteffect");
    }
}

}  // namespace pitchmoor
