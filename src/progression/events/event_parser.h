#pragma once

#include <string>
#include <vector>

#include "progression/events/random_event.h"

namespace pitchmoor {

/// Helps an author turn cards written in plain words into cards of terms: write the words out, then rename them.
struct EventParser {
    std::vector<RandomEvent> events;

    /// A line for each card with its id and four texts. Throws `DataError` when the file cannot be written.
    void WriteToCSV(const std::string& path = "events.csv") const;
    /// Replaces the four texts of each card by the terms of its id.
    void RenameEventTitlesAndDescriptions();
};

}  // namespace pitchmoor
