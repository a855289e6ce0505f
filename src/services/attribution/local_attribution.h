#pragma once

#include "services/attribution/attribution_client.h"
#include "services/event_journal.h"
#include "services/stand_in.h"

namespace pitchmoor {

/// Stands in for the attribution client: events go to a file in the data folder and nowhere else. It cannot start
/// while that file cannot be written.
class LocalAttribution : public StandIn, public IAttributionClient {
public:
    static constexpr std::string_view kFileName = "attribution.jsonl";

    using StandIn::StandIn;

    void Initialize(const AttributionConfiguration& configuration, Completion completion) override;
    std::string GetStandardName(LifecycleEvent event) const override;
    void Send(const AttributionEvent& event) override;

private:
    EventJournal _journal{kFileName};
    bool _verbose = false;
};

}  // namespace pitchmoor
