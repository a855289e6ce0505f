#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "career/effect.h"

namespace pitchmoor {

/// One side of an event card.
struct EventEffects {
    /// A term.
    std::string _title;
    std::vector<Effect> _effects;

    const std::string& GetTitle() const { return _title; }
    void SetTitle(std::string title) { _title = std::move(title); }
    const std::vector<Effect>& GetEffects() const { return _effects; }

    template <class Archive>
    void Fields(Archive& field) {
        field("_title", _title);
        field("_effects", _effects);
    }
};

/// An event card as authored: a story and two ways to answer it.
struct RandomEvent {
    /// The preference that is 1 once the player has gone to rate the game.
    static constexpr std::string_view kRatedKey = "Rated";

    // Terms
    std::string EventTitle;
    std::string EventDescription;

    std::string Icon;
    EventEffects LeftEffects;
    EventEffects RightEffects;

    /// Whether every effect of both sides suits the running career.
    bool CanDisplayEvent() const;
    /// Money and gems must be in the wallet whether the effect takes them or gives them.
    static bool CheckEffects(const Effect& effect);

    template <class Archive>
    void Fields(Archive& field) {
        field("EventTitle", EventTitle);
        field("EventDescription", EventDescription);
        field("Icon", Icon);
        field("LeftEffects", LeftEffects);
        field("RightEffects", RightEffects);
    }
};

/// All the cards of the game.
struct EventDeck {
    std::vector<RandomEvent> _randomEvents;
    RandomEvent _rateGameEvent;
    /// Where the game is rated.
    std::string _storePageUrl;

    static EventDeck FromAssets();

    template <class Archive>
    void Fields(Archive& field) {
        field("_randomEvents", _randomEvents);
        field("_rateGameEvent", _rateGameEvent);
        field("_storePageUrl", _storePageUrl);
    }
};

}  // namespace pitchmoor
