#pragma once

#include <map>

#include "services/remote_config.h"
#include "services/stand_in.h"

namespace pitchmoor {

/// Stands in for the remote-configuration service. Its server is one flat JSON object in the data folder: without
/// the file the server holds no values, and a broken one makes the fetch fail.
class LocalRemoteConfig : public StandIn, public IRemoteConfig {
public:
    static constexpr std::string_view kFileName = "remote_config.json";

    using StandIn::StandIn;

    void CheckDependencies(std::function<void(DependencyStatus)> completion) override;
    void SetDefaults(const std::vector<RemoteValue>& defaults, Completion completion) override;
    void Fetch(std::chrono::seconds maxCacheAge, Completion completion) override;
    void Activate(Completion completion) override;
    std::optional<std::string> FindValue(std::string_view key) const override;

    /// What dependency checks answer from now on, those under way included.
    void SetDependencyStatus(DependencyStatus status) { _status = status; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    static Values ReadServer();
    /// Gives the error, if any.
    std::string Refresh(std::chrono::seconds maxCacheAge);

    DependencyStatus _status = DependencyStatus::Available;
    Values _defaults;
    Values _fetched;
    Values _active;
    std::optional<double> _fetchTime;
};

}  // namespace pitchmoor
