#pragma once

#include <chrono>
#include <string>

#include "engine/core/component.h"
#include "engine/text/dates.h"

namespace pitchmoor {

class Text;

/// "01:02:03"; whole days are left out.
std::string FormatClockTime(std::chrono::seconds time);
/// "30:02:03": every hour counts.
std::string FormatHoursLeft(std::chrono::seconds time);

/// A countdown of a few minutes that is followed by a longer spell under a sold-out cover, over and over.
class LimitedTimeOffers : public Component {
public:
    LimitedTimeOffers(Node& node, Text& offerTimerText, Node& soldOutOverlay)
        : Component(node), _offerTimerText(offerTimerText), _soldOutOverlay(soldOutOverlay) {}

private:
    void OnStart() override;
    void Update() override;

    Text& _offerTimerText;
    Node& _soldOutOverlay;
    LocalTime _timeUntilEnable = kMinLocalTime;
    LocalTime _timeEnding = kMinLocalTime;
};

}  // namespace pitchmoor
