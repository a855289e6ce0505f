#pragma once

#include <functional>
#include <string>

#include "services/stand_in.h"

namespace pitchmoor {

/// The core that the platform's game services stand on.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void Initialize(const std::string& environment, std::function<void(bool success)> completion) = 0;
};

/// Stands in for the core, which accepts any environment that has a name.
class LocalGameServices : public StandIn, public IGameServices {
public:
    using StandIn::StandIn;

    void Initialize(const std::string& environment, std::function<void(bool success)> completion) override;
};

/// Starts the game-services core. The game does not depend on it, so a failure passes in silence.
class InitializeGameServices : public Component {
public:
    static inline Signal<> OnGameServicesInitialized;

    InitializeGameServices(Node& node, std::string environment)
        : Component(node), _environment(std::move(environment)) {}

private:
    void OnCreate() override;

    std::string _environment;
};

}  // namespace pitchmoor
