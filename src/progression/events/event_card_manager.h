#pragma once

#include <string_view>
#include <vector>

#include "career/store_item_benefits.h"
#include "engine/core/component.h"
#include "progression/events/random_event.h"

namespace pitchmoor {

class EventCardVisuals;

/// Now and then deals the user an event card on the weekly tick, and applies the side that he swipes it to.
class EventCardManager : public Component {
public:
    EventCardManager(Node& node, EventDeck deck);

    // Dealing (event_card_manager.cpp)
    void DisplayRandomEvent(int season, int week);
    /// Shows a card as it is, untested. It must outlive the user's decision.
    void DisplayEvent(const RandomEvent& event);
    /// Null when no card suits the career.
    RandomEvent* SelectPossibleRandomEvent();
    /// Draws the clubs of its offers and the lengths of its injuries.
    static void RandomizeEvent(RandomEvent& event);
    /// A league club that is a step up if there is one; -1 when every club is interested already.
    static int GetRandomContractOfferClubId();
    /// The card whose side the next decision applies; null when there is none.
    const RandomEvent* GetCurrentEvent() const { return _currentRandomEvent; }

    // Showing. Neither changes the current card.
    void ShowStandardEvent(const RandomEvent& event);
    void ShowOfferEvent(const RandomEvent& event, const std::vector<StoreItemBenefits>& benefits, float discount);
    static int GetStarterPackWeek();

    // Deciding (event_card_manager_choices.cpp)
    void DoEventEffects(bool left);
    /// Applies the side and saves the career.
    void OnChoiceActions(const EventEffects& side) const;
    /// A side whose gems cannot be kept just now is not taken, and the player is told why.
    bool MayChoose(bool left) const;

private:
    void OnCreate() override;
    static void RandomizeEffects(EventEffects& side, bool left);
    void Apply(const Effect& effect) const;
    void RateGame() const;

    EventDeck _deck;
    const RandomEvent* _currentRandomEvent = nullptr;
    EventCardVisuals* _visuals = nullptr;
    EventCardVisuals* _offerVisuals = nullptr;
};

}  // namespace pitchmoor
