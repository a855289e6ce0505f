/*
 * Picks the bot's answers to event cards and the attribute it trains next. A card's two sides are
 * reduced to one number each, in attribute points, and compared; training goes to the attribute
 * with the lowest value. The Bot methods read the career directly but act on it through taps and
 * drags. Nothing is remembered here between calls: the choice of attribute is worked out afresh
 * whenever it is needed.
 */
#include <algorithm>

#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "driver/bot.h"
#include "engine/canvas/canvas.h"
#include "engine/core/scene.h"
#include "progression/events/event_card_manager.h"
#include "progression/training/stat_ui.h"

namespace pitchmoor {
namespace {

/// His weakest attribute, which is also the cheapest, if he has the money for it.
std::optional<PlayerStatType> StatToTrain() {
    GameManager& career = *GameManager::Instance;
    const auto valueOf = [&](const auto& stat) {
        return career.GetMyPlayer()->GetPlayerStats().GetStatValue(stat.value);
    };
    // On a tie the first in the order of EnumNames wins. If even the lowest is at the maximum,
    // there is nothing left to train.
    const auto weakest = std::ranges::min(EnumNames(PlayerStatType{}), {}, valueOf);
    const int value = valueOf(weakest);
    if (value >= PlayerStats::kMaxValue) return std::nullopt;
    if (!career.GetBalance().CheckSalaryBalance(MiscSettings::Instance->GetSalaryCost(value))) return std::nullopt;
    return weakest.value;
}

/// Roughly, in attribute points.
float WorthOf(const Effect& effect) {
    constexpr float kManagerPoint = 0.15f;
    constexpr float kTeammatePoint = 0.05f;
    constexpr float kCaptaincy = 10;
    // Large enough to sink a side despite its gains: with a captaincy on the same side the sum is
    // still -990.
    constexpr float kNever = -1000;
    const float amount = effect.GetEffectAmount();
    const int overall = GameManager::Instance->GetMyPlayer()->GetPlayerStats().GetAverageRating();
    switch (effect.GetEffectCategory()) {
        using enum EffectCategory;
        case Stat:
        case RandomStat: return amount;
        // Money counts as the number of trainings it pays for at his average rating: 500 at a cost
        // of 200 is worth 2.5.
        case Salary: return amount / static_cast<float>(MiscSettings::Instance->GetSalaryCost(overall));
        case ManagerRelations: return amount * kManagerPoint;
        case TeammateRelations: return amount * kTeammatePoint;
        case Injury: return -amount;
        case Captaincy: return kCaptaincy;
        // Losing gems rules a side out whatever the amount, while winning them adds nothing.
        case Gems: return amount < 0 ? kNever : 0;
        case WatchAd:
        case RateGame:
        case SpecialOfferGems:
        case GoToStore: return kNever;
        default: return 0;
    }
}

float WorthOf(const EventEffects& side) {
    float worth = 0;
    for (const Effect& effect : side.GetEffects()) worth += WorthOf(effect);
    return worth;
}

}  // namespace

void SwipeCard(Driver& driver, bool left) {
    constexpr float kSwipeLength = 300;
    const Vec2 middle = Canvas::Instance->GetCanvasSize() / 2.0f;
    driver.Drag(middle, middle + Vec2(left ? -kSwipeLength : kSwipeLength, 0));
}

bool Bot::AnswerCard() {
    if (!_driver.CanTap("event_card")) return false;
    const RandomEvent* card = Scene::Find<EventCardManager>()->GetCurrentEvent();
    // Without a current card the test stops before reading either side and swipes left, as it does
    // when both are worth the same.
    SwipeCard(_driver, !card || WorthOf(card->LeftEffects) >= WorthOf(card->RightEffects));
    return true;
}

bool Bot::GoTraining() {
    // The affordability test comes first, so the training screen is not opened when nothing can be
    // bought.
    return StatToTrain() && TapAny({"training"});
}

bool Bot::Train() {
    // A pending confirm or close button is dealt with before another attribute is picked. Once
    // StatToTrain finds nothing more to buy, the bot goes back.
    if (TapAny({"training_confirm", "training_close"})) return true;
    const auto stat = StatToTrain();
    return stat ? TapAny({StatUI::ButtonName(*stat)}) : TapAny({"back"});
}

}  // namespace pitchmoor
