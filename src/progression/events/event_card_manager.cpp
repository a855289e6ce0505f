/*
 * Decides, as the weeks advance, whether the user sees an event card, then picks, fills in and
 * shows it. One fixed week brings the rating card; in the others a small chance leads to a pick
 * among the cards that suit the career, whose random clubs and injury lengths are drawn before it
 * is shown. The current card is kept as a pointer, and the decision signal later applies one of
 * its sides, so the pointer has to be set by the time the user can swipe.
 */
#include "progression/events/event_card_manager.h"

#include <algorithm>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "engine/canvas/element.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/strings.h"
#include "progression/events/event_card_visuals.h"
#include "services/remote_config.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

constexpr TimeController::SeasonWeek kRateGameWeek{.season = 1, .week = 18};
// A week that draws 0.1 or more deals nothing, so about one week in ten goes on to look for a
// card, and even then none may suit.
constexpr float kChancePerWeek = 0.1f;

// In weeks; the ends are excluded.
constexpr int kShortestInjury = 2;
// With the end excluded, a left side draws 2 to 49 weeks and a right side 2 to 19.
constexpr int kLeftInjuryEnd = 50;
constexpr int kRightInjuryEnd = 20;

// A club that is a step up is rated above the user by this much, or else above the cap.
constexpr int kStepUp = 10;
// A user rated 55 looks for clubs above 65. One rated 68 would need clubs above 78, but the cap
// lowers that to above 72.
constexpr int kStepUpCap = 72;

constexpr int kDefaultStarterPackWeek = 8;

}  // namespace

EventCardManager::EventCardManager(Node& node, EventDeck deck) : Component(node), _deck(std::move(deck)) {
    Mount(node, Stack(Embed<EventCardVisuals>("event_card").Hidden().Ref(_visuals),
                      Embed<EventCardVisuals>("offer_card").Hidden().Ref(_offerVisuals)));
}

void EventCardManager::OnCreate() {
    Listen(TimeController::OnAdvance, [this](int season, int week, bool) { DisplayRandomEvent(season, week); });
    // The signal is static and shared by both cards, so a decision on either one arrives here and
    // is applied to `_currentRandomEvent`.
    Listen(EventCardVisuals::OnDecisionMade, this, &EventCardManager::DoEventEffects);
    _visuals->SetDecisionCheck([this](bool left) { return MayChoose(left); });
}

void EventCardManager::DisplayRandomEvent(int season, int week) {
    if (!GameManager::Instance->GetMyPlayer()) return;
    // The rating card skips the chance, the suitability test and the random draws.
    if (kRateGameWeek == TimeController::SeasonWeek{season, week}) return DisplayEvent(_deck._rateGameEvent);
    if (Random::Value() >= kChancePerWeek) return;

    RandomEvent* event = SelectPossibleRandomEvent();
    // Stored even when null, so that no earlier card stays current.
    _currentRandomEvent = event;
    if (!event) return;
    RandomizeEvent(*event);
    ShowStandardEvent(*event);
}

void EventCardManager::DisplayEvent(const RandomEvent& event) {
    _currentRandomEvent = &event;
    ShowStandardEvent(event);
}

RandomEvent* EventCardManager::SelectPossibleRandomEvent() {
    std::vector<RandomEvent*> candidates;
    // Taken by reference, because the pointers handed out must refer to the deck's own cards:
    // `RandomizeEvent` changes them and the decision reads them later.
    for (RandomEvent& event : _deck._randomEvents) {
        if (event.CanDisplayEvent()) candidates.push_back(&event);
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

void EventCardManager::RandomizeEvent(RandomEvent& event) {
    RandomizeEffects(event.LeftEffects, /*left=*/true);
    RandomizeEffects(event.RightEffects, /*left=*/false);
}

void EventCardManager::RandomizeEffects(EventEffects& side, bool left) {
    for (Effect& effect : side._effects) {
        if (effect.GetEffectCategory() == EffectCategory::RandomContractOffer) {
            const int clubId = GetRandomContractOfferClubId();
            // With no club to offer, the effect keeps the amount it had, whether authored or drawn
            // for an earlier showing.
            if (clubId >= 0) effect.SetEffectAmount(static_cast<float>(clubId));
        } else if (effect.GetEffectCategory() == EffectCategory::Injury) {
            const int weeks = Random::Range(kShortestInjury, left ? kLeftInjuryEnd : kRightInjuryEnd);
            effect.SetEffectAmount(static_cast<float>(weeks));
        }
    }
}

int EventCardManager::GetRandomContractOfferClubId() {
    const GameManager& career = *GameManager::Instance;
    const TournamentDatabaseSO* database = career.GetTournamentDatabase();
    const Player* user = career.GetMyPlayer();
    if (!database || !user) return -1;

    const int minimumRating = Clamp(user->GetPlayerStats().GetAverageRating() + kStepUp, 0, kStepUpCap);
    std::vector<int> others;
    std::vector<int> stepsUp;
    for (const ClubDefinitionSO* club : database->GetClubs()) {
        const int id = club->GetClubId();
        if (club->GetIsNationalTeam() || id == user->GetCurrentClubID()) continue;
        const auto isThisClub = [id](const auto& interest) { return interest->GetClubID() == id; };
        if (std::ranges::any_of(career.GetInterestedClubIDs(), isThisClub)) continue;
        if (!database->ClubIsAssignedToLeague(club)) continue;
        others.push_back(id);
        // Strictly above: with a minimum of 65, a club rated 65 counts only among the others,
        // which are used when no club is a step up.
        if (club->GetRating() > minimumRating) stepsUp.push_back(id);
    }
    const std::vector<int>& candidates = stepsUp.empty() ? others : stepsUp;
    return candidates.empty() ? -1 : Random::Pick(candidates);
}

void EventCardManager::ShowStandardEvent(const RandomEvent& event) {
    _visuals->SetEventVisuals(event);
    // Activation starts the card's drop, so its texts and effects are set first.
    _visuals->GetNode().SetActive(true);
}

void EventCardManager::ShowOfferEvent(const RandomEvent& event, const std::vector<StoreItemBenefits>& benefits,
                                      float discount) {
    _offerVisuals->SetEventVisuals(event, benefits, discount);
    _offerVisuals->GetNode().SetActive(true);
}

int EventCardManager::GetStarterPackWeek() {
    const std::string text = RemoteConfig::GetString(RemoteConfig::kStarterPackWeek);
    // Text that is not a number counts as 0, and so falls back to the default together with zero
    // and negative weeks.
    if (const int week = ParseInt(Trim(text)).value_or(0); week > 0) return week;
    Log::Warning("Invalid Remote Config value for week_to_show_starterpack: '{}'. Using week {}.", text,
                 kDefaultStarterPackWeek);
    return kDefaultStarterPackWeek;
}

}  // namespace pitchmoor
