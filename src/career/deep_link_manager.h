#pragma once

#include <map>
#include <string>
#include <string_view>

#include "career/store_item_benefits.h"
#include "engine/core/component.h"

namespace pitchmoor {

/// Whoever can hold the adverts back for a while.
class IAdFreeTime {
public:
    virtual void SetAdFreeMinutes(int minutes) = 0;

protected:
    ~IAdFreeTime() = default;
};

/// Grants the rewards named in the query of a link that opened the game. Anyone can write such a link, so it may
/// claim each reward once, and for no more than the authored amount.
class ProcessDeepLinkManager : public Component {
public:
    /// The accepted query keys.
    using RewardTable = std::map<std::string, StoreItemBenefits>;

    /// The first manager stays; a second destroys its own node.
    static inline ProcessDeepLinkManager* Instance = nullptr;

    ProcessDeepLinkManager(Node& node, RewardTable rewards) : Component(node), Rewards(std::move(rewards)) {}

    /// Does nothing for the link that was handled last.
    void onDeepLinkActivated(const std::string& link);

    const RewardTable Rewards;
    /// The last link received.
    std::string deeplinkURL = "[none]";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine WaitForInit(std::string link);

    bool _initialized = false;
};

}  // namespace pitchmoor
