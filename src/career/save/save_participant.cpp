/*
 * Lists the scene's participants by load step; the stable sort keeps those of one step in the
 * order found.
 */
#include "career/save/save_participant.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace pitchmoor {

std::vector<ISaveParticipant*> SaveParticipants() {
    auto participants = Scene::FindAll<ISaveParticipant>(Inactive::Include);
    std::ranges::stable_sort(participants, {}, &ISaveParticipant::GetLoadStep);
    return participants;
}

}  // namespace pitchmoor
