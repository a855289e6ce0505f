#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "career/match_events.h"
#include "driver/driver.h"

namespace pitchmoor {

struct MomentCounts {
    int goal = 0;
    int assist = 0;
    int save = 0;
    int lost = 0;

    void Count(HighlightOutcome outcome);
    int Total() const { return goal + assist + save + lost; }
};

/// How the bot reads the pitch: at once and exactly, or slower and less sure, as a person does.
struct MomentSkill {
    /// Looks before acting when a moment opens, decides less often and aims each kick with an error.
    bool human = false;
    /// With `human`: how long after taking a decision he carries it out.
    double lagSeconds = 0;
    /// With `human`: plays with the arrow keys, Space and W, as at a keyboard, and never touches the screen.
    bool keys = false;
};

/// Plays one moment with the stick and the two buttons, or with the keys, looking at the pitch ten times a second.
class MomentBot {
public:
    /// Listens for the outcome from here on. The generator draws the bot's aiming errors.
    MomentBot(Driver& driver, MomentSkill skill = {}, std::mt19937* aim = nullptr);

    /// The pitch shows.
    static bool IsMomentOn();

    /// Throws `DriverError` when the moment does not end.
    HighlightOutcome Play();
    /// The same without touching the controls.
    HighlightOutcome StandStill();

private:
    /// What to do with the controls: hold the stick one way and, a frame later, press a button.
    struct Decision {
        std::optional<Vec2> stick;
        const char* tap = nullptr;
        /// Holds the stick for a frame before pressing, so that he faces the way he aims.
        bool turnFirst = false;
    };

    HighlightOutcome Until(std::optional<Decision> (MomentBot::*decide)());
    void Carry(const Decision& decision);
    /// Holds the stick, or the arrow keys, so that it points this way, at the keys only roughly unless `exactly`.
    void Steer(Vec2 direction, bool exactly);
    /// Holds these arrow keys and no others.
    void HoldArrows(const std::vector<std::string>& arrows);
    /// Taps the arrow key that leans the stick towards the direction, until it points there.
    void Lean(Vec2 direction);
    bool IsDone() const { return _outcome.has_value() || !IsMomentOn(); }
    std::optional<Decision> Decide();
    std::optional<Decision> Idle() { return std::nullopt; }
    Decision Attack();
    Decision Support();
    Decision ShootAtCorner();
    /// Turns a kick's direction by a person's error.
    Vec2 Aim(Vec2 direction);

    Driver& _driver;
    MomentSkill _skill;
    std::mt19937* _aim;
    std::vector<Subscription> _subscriptions;
    std::vector<std::string> _heldArrows;
    std::optional<HighlightOutcome> _outcome;
};

}  // namespace pitchmoor
