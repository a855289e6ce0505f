/*
 * Searches the scene anew on each call and keeps no pointer; a null result covers both a missing
 * career and a career without the object asked for.
 */
#include "world/career_queries.h"

#include "engine/core/scene.h"

namespace pitchmoor {

ICareerQueries* ICareerQueries::Find() {
    return Scene::Find<ICareerQueries>(Inactive::Include);
}

Player* FindUserPlayer() {
    const auto* career = ICareerQueries::Find();
    return career ? career->GetPlayer() : nullptr;
}

const TournamentDatabaseSO* FindTournamentDatabase() {
    const auto* career = ICareerQueries::Find();
    return career ? career->GetTournamentDatabase() : nullptr;
}

}  // namespace pitchmoor
