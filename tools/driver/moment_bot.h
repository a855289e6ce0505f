#pragma once

#include <optional>

#include "career/match_events.h"
#include "driver/driver.h"

namespace pitchmoor {

struct MomentCounts {
    int goal = 0;
    int assist = 0;
    int save = 0;
    int lost = 0;

    void Count(HighlightOutcome outcome);
};

/// Plays one moment with the stick and the two buttons, looking at the pitch ten times a second.
class MomentBot {
public:
    /// Listens for the outcome from here on.
    explicit MomentBot(Driver& driver);

    /// The pitch shows.
    static bool IsMomentOn();

    /// Throws `DriverError` when the moment does not end.
    HighlightOutcome Play();
    /// The same without touching the controls.
    HighlightOutcome StandStill();

private:
    HighlightOutcome Until(void (MomentBot::*act)());
    void Act();
    void Idle() {}
    void Attack();
    void Support();
    void ShootAtCorner();

    Driver& _driver;
    std::vector<Subscription> _subscriptions;
    std::optional<HighlightOutcome> _outcome;
};

}  // namespace pitchmoor
