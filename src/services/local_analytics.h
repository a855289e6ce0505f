#pragma once

#include "engine/core/component.h"
#include "services/analytics.h"
#include "services/event_journal.h"

namespace pitchmoor {

/// Stands in for the analytics service: events go to a file in the data folder and nowhere else.
class LocalAnalytics : public Component, public IAnalytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    using Component::Component;

    void Send(std::string_view name, const EventParameters& parameters) override { _journal.Add(name, parameters); }

private:
    EventJournal _journal{kFileName};
};

}  // namespace pitchmoor
