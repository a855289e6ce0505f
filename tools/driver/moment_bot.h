#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "career/match_events.h"
#include "driver/driver.h"
#include "engine/canvas/virtual_joystick.h"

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

/// What a person at the keys has learnt of them over the moments he has played: how far a tap of an arrow key leans
/// the stick, as he saw it.
class KeyFeel {
public:
    void Saw(float leanDegrees);
    /// 0 until he has seen a tap.
    float TapLeanDegrees() const { return _taps > 0 ? _leanDegrees / static_cast<float>(_taps) : 0; }

private:
    float _leanDegrees = 0;
    int _taps = 0;
};

/// Plays one moment with the stick and the two buttons, or with the keys, looking at the pitch ten times a second, or
/// as often as a person does.
class MomentBot {
public:
    /// Listens for the outcome from here on. The generator draws the bot's aiming errors and the lengths of its taps;
    /// the feel, when given, is what it knows of the keys from earlier moments, and it learns on into it.
    MomentBot(Driver& driver, MomentSkill skill = {}, std::mt19937* chances = nullptr, KeyFeel* feel = nullptr);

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
        /// For a kick of his own: where he means the ball to go.
        std::optional<Vec2> kickTo;
    };
    /// The pitch as he expects it once the decisions that he has taken and not yet carried out are done.
    struct Outlook {
        Vec2 position;
        Vec2 ball;
        /// False once he has decided to kick it.
        bool hasBall = true;
        bool teammateHasBall = false;
        int touches = 0;
    };
    /// A shot at the keys: the way he holds, and the key that he taps to lean it, if any.
    struct KeyShot {
        ArrowMask way;
        const ArrowKey* tap = nullptr;
    };
    using Pending = std::deque<std::pair<double, std::optional<Decision>>>;

    HighlightOutcome Until(std::optional<Decision> (MomentBot::*decide)(const Outlook&));
    Outlook Expect(const Pending& pending) const;
    void Carry(const Decision& decision);
    /// Waits, but no longer than the moment lasts.
    void Wait(double seconds);
    /// Holds the stick, or the arrow keys, so that it points this way, at the keys only roughly unless `exactly`.
    void Steer(Vec2 direction, bool exactly);
    /// Lets go of the arrow keys for a frame, unless none is held, and presses these.
    void PressAfresh(ArrowMask arrows);
    /// Holds these arrow keys and no others.
    void HoldArrows(ArrowMask arrows);
    /// Of the keys' eight ways, each held as it is or leant by one tap, the one whose shot goes in nearest to the
    /// corner, away from the keeper and past the defenders, with as few taps as may be; none when no way does.
    std::optional<KeyShot> PlanKeyShot(Vec2 ball, Vec2 corner) const;
    /// Taps the arrow key, once he has seen what his last tap did.
    void TapArrow(const ArrowKey& key);
    /// Waits until he can see what his last press of the arrow keys did, and looks at the stick.
    void LookAtStick();
    /// Looks at the stick now, and learns what his last tap did.
    void See();
    /// Taps the arrow key that leans the stick towards the direction, while a tap brings it nearer.
    void Lean(Vec2 direction);
    /// Until he looks again.
    double ThinkingSeconds();
    /// How long a tap of his lasts: never quite the same.
    double TapSeconds();
    bool IsDone() const { return _outcome.has_value() || !IsMomentOn(); }
    std::optional<Decision> Decide(const Outlook& outlook);
    std::optional<Decision> Idle(const Outlook&) { return std::nullopt; }
    Decision Attack(const Outlook& outlook);
    Decision Support(const Outlook& outlook);
    Decision ShootAtCorner(const Outlook& outlook);
    /// Turns a kick's direction by a person's error.
    Vec2 Aim(Vec2 direction);

    Driver& _driver;
    MomentSkill _skill;
    std::mt19937* _chances;
    KeyFeel _ownFeel;
    KeyFeel& _feel;
    std::vector<Subscription> _subscriptions;
    ArrowMask _heldArrows = 0;
    /// Where the stick pointed when he last saw it, unless he has pressed the arrow keys afresh since.
    std::optional<Vec2> _seenStick;
    double _keysChangedAt = -std::numeric_limits<double>::infinity();
    double _lastTapAt = -std::numeric_limits<double>::infinity();
    /// Where the stick pointed before his last tap, until he has seen what the tap did.
    std::optional<Vec2> _unseenTapFrom;
    std::optional<HighlightOutcome> _outcome;
};

}  // namespace pitchmoor
