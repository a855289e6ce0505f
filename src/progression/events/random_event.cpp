/*
 * Tests whether an event card fits the running career, and loads the deck from its asset. A card
 * fits when the effects of both sides all pass the check for their category, so one unsuitable
 * effect rules out the whole card.
 */
#include "progression/events/random_event.h"

#include "career/game_manager.h"
#include "engine/io/json_fields.h"
#include "engine/io/preferences.h"
#include "progression/events/users_manager.h"
#include "world/people/manager.h"

namespace pitchmoor {
namespace {

// Takes a manager whose relationship is above 80, and leadership more than 10 over the club's
// rating. At a club rated 60, leadership of 70 is not enough and 71 is.
bool CouldBeCaptain(GameManager& career) {
    constexpr int kTrustAbove = 80;
    constexpr int kLeadershipOverClub = 10;
    const Manager* manager = FindUsersManager();
    if (!manager || manager->GetRelationshipLevel() <= kTrustAbove) return false;

    const Player& user = *career.GetMyPlayer();
    return user.GetPlayerStats().GetStatValue(PlayerStatType::Leadership) >
           career.GetClubRatingById(user.GetCurrentClubID()) + kLeadershipOverClub;
}

}  // namespace

bool RandomEvent::CanDisplayEvent() const {
    // No early way out: a failed test for gems is also a cue for the offers.
    bool possible = true;
    for (const EventEffects* side : {&LeftEffects, &RightEffects}) {
        for (const Effect& effect : side->GetEffects()) possible &= CheckEffects(effect);
    }
    return possible;
}

bool RandomEvent::CheckEffects(const Effect& effect) {
    GameManager& career = *GameManager::Instance;
    // Turns the amount into a price: an effect of -500 costs 500, and one of +500 has a cost of
    // -500.
    const int cost = TruncateToInt(-effect.GetEffectAmount());
    switch (effect.GetEffectCategory()) {
        using enum EffectCategory;
        case Salary: return career.GetBalance().CheckSalaryBalance(cost);
        case Gems: return career.GetBalance().CheckGemBalance(cost);
        case ManagerRelations:
        case TeammateRelations: return career.HasClub();
        case Injury: return career.GetInjuryStatus() <= 0;
        case RateGame: return Preferences::GetInt(kRatedKey) != 1;
        case Captaincy: return CouldBeCaptain(career);
        // The remaining categories, such as stats and energy, put no condition on the career.
        default: return true;
    }
}

EventDeck EventDeck::FromAssets() {
    return LoadAsset<EventDeck>("events/cards.json");
}

}  // namespace pitchmoor
