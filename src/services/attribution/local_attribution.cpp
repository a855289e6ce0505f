/*
 * Writes attribution events to a local journal. Initialize checks the file and sets the log detail
 * that Send uses.
 */
#include "services/attribution/local_attribution.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace pitchmoor {
namespace {

constexpr int kStorageErrorCode = 1;

}  // namespace

void LocalAttribution::Initialize(const AttributionConfiguration& configuration, Completion completion) {
    _verbose = configuration.logLevel == AttributionLogLevel::Verbose;
    try {
        // Appending nothing shows whether the file can be written before any event arrives. A
        // DataError becomes a failed completion, so the caller needs no handler of its own.
        Files::Append(kFileName, {});
        AnswerLater([completion] { completion(true, 0, {}); });
    } catch (const DataError& error) {
        AnswerLater([completion, error] { completion(false, kStorageErrorCode, error.what()); });
    }
}

std::string LocalAttribution::GetStandardName(LifecycleEvent event) const {
    return event == LifecycleEvent::InstallApp ? "install_app" : "launch_app";
}

void LocalAttribution::Send(const AttributionEvent& event) {
    // Revenue events have an empty name, so the journal entry takes a fixed one.
    const std::string name = event.kind == AttributionEvent::Kind::AdRevenue ? "ad_revenue" : event.name;
    if (_verbose) Log::Info("LocalAttribution: {} ({})", name, event.id);
    _journal.Add(name, event.properties, event.id);
}

}  // namespace pitchmoor
