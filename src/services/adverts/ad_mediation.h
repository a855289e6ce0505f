#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "services/attribution/attribution_manager.h"

namespace pitchmoor {

/// What one shown advert earned, and who paid.
struct AdImpression {
    /// What the service does not know is empty.
    AdSource source{"", "", "", ""};
    /// In US dollars.
    double revenue = 0;
};

/// The rewarded adverts of a started mediation service.
class IRewardedAdSource {
public:
    /// The advert was watched to the end. Always comes before `OnClosed`.
    Signal<> OnCompleted;
    Signal<> OnClosed;
    Signal<const std::string& /*error*/> OnFailedToShow;
    Signal<const AdImpression&> OnImpression;

    virtual ~IRewardedAdSource() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placement) = 0;
};

/// How the start of the mediation service ended.
struct AdConfiguration {
    /// Empty on success.
    std::string error;
    IRewardedAdSource* manager = nullptr;
};

/// The advert mediation service.
class IAdMediation {
public:
    /// The configuration is null when the service gave none.
    using Completion = std::function<void(const AdConfiguration*)>;

    virtual ~IAdMediation() = default;

    virtual std::string GetPlatformName() const = 0;
    /// Starts the service under one of its configured manager ids. Throws when the start cannot even begin.
    virtual void Build(int managerIdIndex, Completion completion) = 0;
};

}  // namespace pitchmoor
