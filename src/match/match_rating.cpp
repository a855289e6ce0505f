/*
 * Turns the outcomes of the user's moments into a mark from 0 to 10. The live and the final mark
 * share `Rate` and differ in what they pass for attempts and fouls.
 */
#include "match/match_rating.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/math/scalar.h"

namespace pitchmoor {
namespace {

constexpr float kBaseRating = 6.5f;
constexpr float kMaxRating = 10;
constexpr float kGoalWorth = 2;
constexpr float kAssistWorth = 1.5f;
/// A saved shot adds this and a lost ball takes it away. The final mark draws it from a range.
constexpr float kLiveAttemptWorth = 0.5f;
constexpr float kLeastAttemptWorth = 0.2f;
// The range is centred on the fixed live worth of 0.5.
constexpr float kMostAttemptWorth = 0.8f;
constexpr float kLiveFoulWorth = 0.2f;

// `attemptWorth` is called anew for each saved or lost attempt, so each gets its own draw in the
// final mark. Being a plain function pointer, it accepts only lambdas without captures.
float Rate(std::span<const HighlightOutcome> outcomes, float (*attemptWorth)(), float foulWorth) {
    float rating = kBaseRating;
    for (const HighlightOutcome outcome : outcomes) {
        switch (outcome) {
            case HighlightOutcome::None: rating -= attemptWorth(); break;
            case HighlightOutcome::Goal: rating += kGoalWorth; break;
            case HighlightOutcome::Save: rating += attemptWorth(); break;
            case HighlightOutcome::Assist: rating += kAssistWorth; break;
            case HighlightOutcome::Foul: rating += foulWorth; break;
        }
    }
    // Clamped once at the end, so a surplus can absorb a later loss: two goals and a lost ball
    // give 6.5 + 4 - 0.5 = 10 live.
    return Clamp(rating, 0.0f, kMaxRating);
}

int LocalHour() {
    const LocalTime now = Clock::LocalNow();
    return static_cast<int>(std::chrono::hh_mm_ss(now - std::chrono::floor<std::chrono::days>(now)).hours().count());
}

}  // namespace

float GetLiveGameRating(std::span<const HighlightOutcome> outcomes) {
    const auto fixedWorth = [] { return kLiveAttemptWorth; };
    return Rate(outcomes, fixedWorth, kLiveFoulWorth);
}

float CalculateGameRating(std::span<const HighlightOutcome> outcomes) {
    // Seeding before the draws makes the same outcomes give the same mark within one hour of the
    // day.
    Random::Seed(LocalHour());
    const auto drawnWorth = [] { return Random::Range(kLeastAttemptWorth, kMostAttemptWorth); };
    return Rate(outcomes, drawnWorth, /*foulWorth=*/0);
}

}  // namespace pitchmoor
