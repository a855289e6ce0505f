#pragma once

/// The pieces of the scene that `Game` puts together. Each has a file of its own.
namespace pitchmoor {

class Frame;
class Node;

void AddHubsAndBars(Frame& frame);
void AddStartUp(Frame& frame);
void AddCreationScreens();
void AddObjectives(Node& scene);
void AddPlayerScreens();
void AddClubAndWorldScreens();
void AddTrainingAndEvents(Frame& frame);
void AddAwards(Node& scene);
void AddChat(Node& scene);
void AddContractAndMilestoneScreens();
void AddMatchday(Node& scene);
void AddStoreAndOffers(Node& scene, Frame& frame);
void AddAppSettingsAndTools(Node& scene, bool developer);

}  // namespace pitchmoor
