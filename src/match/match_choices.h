#pragma once

namespace pitchmoor {

class PlayableFixtureContext;

enum class MatchRole { Starter, Substitute, Reserve };

/// What the manager has in mind for the user in this fixture, injured or not.
MatchRole GetMatchRole(const PlayableFixtureContext& context);
/// Fit and picked: he may play the match or simulate it with himself in it. Otherwise he can only simulate it.
bool CanTakePart(const PlayableFixtureContext& context);

// The three ways through a fixture. Each ends on the post-match screen, with the clock one time point on.
void PlayMatch(const PlayableFixtureContext& context);
void SimulateMatchWithPlayer(const PlayableFixtureContext& context);
void SimulateMatchWithoutPlayer(const PlayableFixtureContext& context);

}  // namespace pitchmoor
