#pragma once

#include <string>

#include "engine/core/node.h"
#include "services/remote_config.h"

namespace pitchmoor {

/// Hides its node unless a remote boolean is true at the moment of creation.
class DisableBasedOnRemoteConfig : public Component {
public:
    DisableBasedOnRemoteConfig(Node& node, std::string key) : Component(node), _remoteConfigString(std::move(key)) {}

private:
    void OnCreate() override { GetNode().SetActive(RemoteConfig::GetBool(_remoteConfigString)); }

    std::string _remoteConfigString;
};

}  // namespace pitchmoor
