#pragma once

#include <functional>
#include <string>

#include "engine/core/enum_names.h"
#include "services/event_parameters.h"

namespace pitchmoor {

/// One platform's keys to the attribution service. The token is a secret: it is never logged or written.
struct AttributionCredentials {
    std::string accessToken;
    std::string appId;
    std::string vendorAppId;

    template <class Archive>
    void Fields(Archive& field) {
        field("accessToken", accessToken);
        field("appId", appId);
        field("vendorAppId", vendorAppId);
    }
};

enum class AttributionLogLevel { None, Warnings, Verbose };

constexpr auto EnumNames(AttributionLogLevel) {
    using enum AttributionLogLevel;
    return std::to_array<EnumName<AttributionLogLevel>>({{None, "None"}, {Warnings, "Warnings"}, {Verbose, "Verbose"}});
}

struct AttributionConfiguration {
    AttributionCredentials iOS;
    AttributionCredentials android;
    bool trackPurchases = true;
    bool trackInstall = true;
    bool trackLaunch = true;
    AttributionLogLevel logLevel = AttributionLogLevel::Warnings;
};

enum class LifecycleEvent { InstallApp, LaunchApp };

struct AttributionEvent {
    enum class Kind { Named, AdRevenue };

    Kind kind = Kind::Named;
    /// Empty for advert revenue.
    std::string name;
    EventParameters properties;
    /// 32 hexadecimal digits.
    std::string id;
};

/// The client of the attribution and event-tracking service.
class IAttributionClient {
public:
    using Completion = std::function<void(bool success, int errorCode, const std::string& errorMessage)>;

    virtual ~IAttributionClient() = default;

    /// Completes on a later frame.
    virtual void Initialize(const AttributionConfiguration& configuration, Completion completion) = 0;
    virtual std::string GetStandardName(LifecycleEvent event) const = 0;
    virtual void Send(const AttributionEvent& event) = 0;
};

}  // namespace pitchmoor
