#pragma once

#include "career/time_controller.h"
#include "competitions/match_settings.h"
#include "match/highlight_list.h"
#include "support/career_test.h"

namespace pitchmoor {

/// A career in the small world with what every match needs.
class MatchTest : public CareerShellTest {
protected:
    void Compose(Node& game) override {
        CareerShellTest::Compose(game);
        highlights = &game.AddChild().Add<HighlightList>();
    }

    static PlayableFixtureContext Fixture() { return Calendar().GetCurrentPlayerFixture().value(); }

    /// Simulates on until the user's next fixture is one of that kind.
    void ReachFixture(TournamentScope scope) {
        for (auto next = Calendar().GetCurrentPlayerFixture(); !next || next->GetScope() != scope;
             next = Calendar().GetCurrentPlayerFixture()) {
            PlayOn();
        }
    }

    HighlightList* highlights = nullptr;
};

}  // namespace pitchmoor
