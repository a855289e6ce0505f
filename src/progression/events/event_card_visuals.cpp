/*
 * Builds an event card, fills it with texts and effects, and plays it from its drop onto the
 * screen to the swipe that answers it. Activating the node starts the opening: the card falls in,
 * wobbles to both sides and only then accepts the finger. Dragging shifts and tilts it, and
 * letting go either decides by the tilt or sends it back to the middle. A decision raises a static
 * signal, on which the card clears its backdrop and deactivates its node, so that the next
 * activation can play the opening again.
 */
#include "progression/events/event_card_visuals.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/drag_area.h"
#include "engine/core/tween.h"
#include "engine/text/formats.h"
#include "shell/kit/sheet.h"

namespace pitchmoor {
using namespace Theme;
namespace {

constexpr float kEmblemSize = 280;
constexpr std::size_t kRowsPerSide = 3;

constexpr float kBackdropAlpha = 0.8f;
constexpr float kFadeSeconds = 0.2f;
// In canvas heights: the card starts one and a half of them away from its resting place.
constexpr float kDropScreens = 1.5f;
constexpr float kDropSeconds = 0.3f;
constexpr float kWobbleDegrees = 3.5f;
constexpr float kWobbleSeconds = 0.15f;
constexpr int kWobbles = 2;

// The minus makes a drag to the left a positive tilt. 120 units to the left give -120 * -0.1 = 12
// degrees, and a decision takes slightly more than that.
constexpr float kDegreesPerUnit = -0.1f;
constexpr float kDegreesTurnBeforeDecision = 12;
constexpr float kReturnSeconds = 0.3f;
constexpr float kFlyOutScreens = 2;
constexpr float kFlyOutSeconds = 0.5f;
constexpr auto kEaseCurve = Ease::InOutSine;

}  // namespace

EventCardVisuals::EventCardVisuals(Node& node, const std::string& name) : Component(node) {
    Element hint = Chip(Icon("swipe", kMuted), Label(Term("event_swipe_hint"), kSmall.In(kText).OneLine()));
    Mount(node, Modal(Layer::EventCard,
                      Column(BuildCard(name), std::move(hint).SelfX(Align::Center).Ref(_hint)).Gap(2 * kGap))
                    .Padding(2 * kMargin)
                    .Ref(_backgroundBlocker));
    _backgroundBlocker->SetShown(true);
}

Element EventCardVisuals::BuildCard(const std::string& name) {
    return Element::Of<DragArea>()
        .Named(name)
        .Holding(Emblem({}, kGold, kEmblemSize).SelfX(Align::Center).Ref(_icon),
                 Label(_eventTitle, kTitle.In(kInk).Centered().Lines(2)),
                 Label(_eventDescription, kBody.In(kSoftInk).Centered()),
                 Label(_discount, kTitle.In(kElite).Centered()).Hidden(),
                 Grid(2, BuildSide(_left), BuildSide(_right)).Gap(kSmallGap))
        .Flowing(Flow::Column)
        .Gap(kGap)
        .Padding({kMargin, 2 * kGap, kMargin, kMargin})
        .Fill(kPaper)
        .Radius(2 * kGap)
        .Ref(_card);
}

Element EventCardVisuals::BuildSide(Side& side) {
    return List(Label(side.title, kStrong.In(kInk).Centered().OneLine()), side.effects.In(Lines()));
}

void EventCardVisuals::SetEventVisuals(const RandomEvent& event) {
    _icon->SetText(event.Icon);
    _eventTitle->SetText(Term(event.EventTitle));
    _eventDescription->SetText(Term(event.EventDescription));
    _left.title->SetText(Term(event.LeftEffects.GetTitle()));
    _right.title->SetText(Term(event.RightEffects.GetTitle()));
    SetEffectsOnSide(_left, event.LeftEffects.GetEffects());
    SetEffectsOnSide(_right, event.RightEffects.GetEffects());
}

void EventCardVisuals::SetEventVisuals(const RandomEvent& event, const std::vector<StoreItemBenefits>& benefits,
                                       float discount) {
    // Both sides are filled from the event first. The right side's effects are then cleared and
    // replaced, while its title stays.
    SetEventVisuals(event);
    SetEffectsOnSide(_right, ConvertBenefitsToEffects(benefits));
    // A discount of 0.25 is passed on as 25.
    _discount->SetText(FormatPercent(discount * 100, 0));
    _discount->SetShown(true);
}

std::vector<Effect> EventCardVisuals::ConvertBenefitsToEffects(const std::vector<StoreItemBenefits>& benefits) {
    std::vector<Effect> effects;
    for (const StoreItemBenefits& benefit : benefits) {
        // Benefits of other types get no row, so an offer without gems leaves the right side with
        // no effects.
        if (benefit.GetBenefitType() != BenefitType::Gems) continue;
        effects.emplace_back(EffectCategory::Gems, static_cast<float>(benefit.GetAmount()));
    }
    return effects;
}

void EventCardVisuals::SetEffectsOnSide(Side& side, const std::vector<Effect>& effects) {
    side.effects.Clear();
    for (const Effect& effect : effects) {
        // Further effects get no row, though `EventCardManager` still applies them when the side
        // is chosen.
        if (side.effects.size() == kRowsPerSide) return;
        side.effects.Add().SetEffect(effect, TruncateToInt(effect.GetEffectAmount()), /*calculateOnRating=*/false);
    }
}

void EventCardVisuals::OnCreate() {
    Listen(OnDecisionMade, this, &EventCardVisuals::ShowDecision);
    Listen(_card->OnDragged, this, &EventCardVisuals::Follow);
    Listen(_card->OnDropped, this, &EventCardVisuals::Drop);
}

void EventCardVisuals::ShowOpening() {
    Node& card = _card->GetNode();
    // The last card may still be flying out, unseen.
    Tween::CancelAll(card);
    SetBackdropAlpha(0);
    card.localPosition = {0, kDropScreens * Canvas::Instance->GetCanvasSize().y};
    card.localRotation = 0;
    // Stays off until the last wobble ends. A drag during the opening would make `Follow` cancel
    // the card's tweens, and the chain of callbacks that turns interaction on hangs on them.
    SetCanInteract(false);

    Tween::Value(GetNode(), 0, kBackdropAlpha, kFadeSeconds, [this](float alpha) { SetBackdropAlpha(alpha); });
    Tween::MoveY(card, 0, kDropSeconds).OnComplete([this] {
        Wobble(kWobbleDegrees, [this] {
            Wobble(-kWobbleDegrees, [this] {
                // Sets the card exactly upright, because drags add to this rotation and `Drop`
                // decides by it.
                _card->GetNode().localRotation = 0;
                SetCanInteract(true);
            });
        });
    });
}

void EventCardVisuals::Wobble(float degrees, std::function<void()> then) {
    Tween::RotateTo(_card->GetNode(), degrees, kWobbleSeconds)
        .SetPingPong(kWobbles)
        .SetEase(kEaseCurve)
        .OnComplete(std::move(then));
}

void EventCardVisuals::Follow(const Pointer& pointer) {
    if (!_card->IsInteractable()) return;
    Node& card = _card->GetNode();
    // Caught on its way back to the middle, it is the finger's again.
    Tween::CancelAll(card);
    // The movement is added to where the card is now, so a card caught on its way back goes on
    // from there without a jump.
    card.localRotation += pointer.delta.x * kDegreesPerUnit;
    card.localPosition.x += pointer.delta.x;
}

void EventCardVisuals::Drop() {
    if (!_card->IsInteractable()) return;
    Node& card = _card->GetNode();
    // The signed turn from upright. After 130 units to the left it is 13, which decides for the
    // left; at -8 the card goes back to the middle.
    const float tilt = DeltaAngle(0, card.localRotation);
    const bool left = tilt > 0;
    // The check comes last, once the tilt is large enough, because asking it may show the player a
    // message. With no check set, either side may be chosen.
    if (std::abs(tilt) > kDegreesTurnBeforeDecision && std::abs(tilt) < 180 && (!_mayDecide || _mayDecide(left)))
        return Decide(left);

    Tween::MoveX(card, 0, kReturnSeconds).SetEase(kEaseCurve);
    Tween::RotateTo(card, 0, kReturnSeconds).SetEase(kEaseCurve);
}

void EventCardVisuals::Decide(bool left) {
    // Done before the flight and the signal, so that the departing card cannot be caught or
    // decided a second time.
    SetCanInteract(false);
    const float distance = kFlyOutScreens * Canvas::kWidth;
    Tween::MoveX(_card->GetNode(), left ? -distance : distance, kFlyOutSeconds).SetEase(kEaseCurve);
    OnDecisionMade.Raise(left);
}

void EventCardVisuals::ShowDecision() {
    SetBackdropAlpha(0);
    // Shorter than the flight: the node goes inactive after 0.2 seconds, while the card's own
    // tween is set for 0.5. `ShowOpening` therefore cancels the card's tweens before it places the
    // card anew.
    Tween::Delay(GetNode(), kFadeSeconds).OnComplete([this] { GetNode().SetActive(false); });
}

void EventCardVisuals::SetCanInteract(bool canInteract) {
    _card->SetEnabled(canInteract);
    _hint->opacity = canInteract ? 1 : 0;
}

void EventCardVisuals::SetBackdropAlpha(float alpha) {
    _backgroundBlocker->background = kScrim.WithAlpha(alpha);
}

}  // namespace pitchmoor
