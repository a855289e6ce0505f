#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"

namespace pitchmoor {

/// Where a layout that overrides the built-in one comes from.
class IStoreLayoutSource {
public:
    virtual ~IStoreLayoutSource() = default;

    /// Leaves `json` alone when none could be fetched.
    virtual Routine GetLayoutJsonAsync(std::string& json) = 0;
};

/// Gives a layout that changes nothing.
class EmptyStoreLayoutSource : public IStoreLayoutSource {
public:
    static constexpr std::string_view EmptyLayoutJson = R"({"version":1,"tabs":[],"items":[],"popups":[]})";

    Routine GetLayoutJsonAsync(std::string& json) override;
};

/// Fetches the layout from the remote configuration.
class RemoteConfigStoreLayoutSource : public IStoreLayoutSource {
public:
    static constexpr const char* ParameterKey = "store_layout_v1";

    Routine GetLayoutJsonAsync(std::string& json) override;
};

}  // namespace pitchmoor
