#pragma once

#include "services/adverts/ad_mediation.h"
#include "services/stand_in.h"

namespace pitchmoor {

class IAdvertPlaceholder;

/// Stands in for the mediation service: each advert is a countdown on the `IAdvertPlaceholder`, and earns nothing.
class LocalAdverts : public StandIn, public IAdMediation, public IRewardedAdSource {
public:
    static constexpr int kAdvertSeconds = 5;

    using StandIn::StandIn;

    std::string GetPlatformName() const override { return "local"; }
    void Build(int managerIdIndex, Completion completion) override;

    void Load() override;
    bool IsReady() const override { return _loaded && !_showing; }
    void Show(const std::string& placement) override;

private:
    Routine Play(IAdvertPlaceholder& placeholder, std::string placement);

    bool _loaded = false;
    bool _showing = false;
};

}  // namespace pitchmoor
