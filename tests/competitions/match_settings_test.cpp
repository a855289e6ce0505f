#include "competitions/match_settings.h"

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using GoalModelTest = EngineTest;

TEST_F(GoalModelTest, TheChanceOfAMinuteFollowsTheRatings) {
    constexpr float kRolls = 7200;
    const auto& model = Spawn<MatchSettings>(MatchSettings::Values{0, {-10, 11}, {-10, 11}, 0.8f, 1.15f, 0.85f, 8});
    struct Case {
        int attack, defense;
        float chance;
    };
    // Level; a lead of 5, amplified by 3; a deficit, which is not amplified; the cap of 120.
    for (const Case& c : {Case{60, 60, 100}, Case{65, 60, 124}, Case{50, 60, 76}, Case{90, 40, 138}}) {
        for (const float offset : {-0.5f, 0.5f}) {
            Random::Generator().Script({0.5f, 0.5f, (c.chance + offset) / kRolls});
            EXPECT_EQ(model.TryScore(c.attack, c.defense), offset < 0) << c.attack << " against " << c.defense;
        }
    }
}

}  // namespace
}  // namespace pitchmoor
