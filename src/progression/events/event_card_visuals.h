#pragma once

#include <functional>
#include <string>
#include <vector>

#include "career/store_item_benefits.h"
#include "engine/canvas/row_list.h"
#include "progression/events/random_event.h"
#include "progression/events/training_effect.h"

namespace pitchmoor {

class DragArea;
class Text;

/// An event card over a darkened screen. It drops in whenever its node is activated, follows the finger, and flies out
/// to the side that was chosen.
class EventCardVisuals : public Component {
public:
    static inline Signal<bool /*left*/> OnDecisionMade;

    /// The name is that of the card's control.
    EventCardVisuals(Node& node, const std::string& name);

    void SetEventVisuals(const RandomEvent& event);
    /// As a store offer: the benefits take the place of the right side's effects. The discount is 0..1.
    void SetEventVisuals(const RandomEvent& event, const std::vector<StoreItemBenefits>& benefits, float discount);
    static std::vector<Effect> ConvertBenefitsToEffects(const std::vector<StoreItemBenefits>& benefits);
    /// Asked as a side is chosen; a side that may not be taken now sends the card back to the middle.
    void SetDecisionCheck(std::function<bool(bool left)> mayDecide) { _mayDecide = std::move(mayDecide); }

private:
    struct Side {
        Text* title = nullptr;
        RowList<TrainingEffect> effects;
    };

    Element BuildCard(const std::string& name);
    static Element BuildSide(Side& side);
    static void SetEffectsOnSide(Side& side, const std::vector<Effect>& effects);

    void OnCreate() override;
    void OnEnable() override { ShowOpening(); }
    void ShowOpening();
    void Wobble(float degrees, std::function<void()> then);
    void Follow(const Pointer& pointer);
    void Drop();
    void Decide(bool left);
    void ShowDecision();
    void SetCanInteract(bool canInteract);
    void SetBackdropAlpha(float alpha);

    Widget* _backgroundBlocker = nullptr;
    DragArea* _card = nullptr;
    Widget* _hint = nullptr;
    Text* _icon = nullptr;
    Text* _eventTitle = nullptr;
    Text* _eventDescription = nullptr;
    Text* _discount = nullptr;
    Side _left;
    Side _right;
    std::function<bool(bool left)> _mayDecide;
};

}  // namespace pitchmoor
