#pragma once

#include <string>
#include <string_view>

#include "services/event_parameters.h"

namespace pitchmoor {

/// A file of events in the data folder, one JSON object a line. A full one replaces "<name>.old" and starts anew.
class EventJournal {
public:
    static constexpr std::size_t kMaxBytes = 512 * 1024;

    explicit EventJournal(std::string_view fileName) : _fileName(fileName) {}

    /// An event that cannot be written is lost, with one warning until writing works again.
    void Add(std::string_view name, const EventParameters& parameters, std::string_view id = {});

private:
    std::string _fileName;
    bool _failing = false;
};

}  // namespace pitchmoor
