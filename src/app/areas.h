#pragma once

/// The pieces of the scene that `Game` puts together. Each has a file of its own.
namespace pitchmoor {

class Frame;

void AddHubsAndBars(Frame& frame);
void AddStartUp(Frame& frame);
void AddCreationScreens();

}  // namespace pitchmoor
