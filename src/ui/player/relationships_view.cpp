/*
 * Builds a page of four relationship rows and, on SetData, gathers the people and levels that they
 * show. The user's current club id selects the club manager and team-mates, and his nationality id
 * selects the national manager, flag and team. The rows do the drawing and handle the absence of a
 * person themselves.
 */
#include "ui/player/relationships_view.h"

#include "career/game_manager.h"
#include "shell/kit/page.h"
#include "ui/player/relationship_object.h"
#include "world/people/manager.h"
#include "world/people/person_database.h"

namespace pitchmoor {

RelationshipsView::RelationshipsView(Node& root) : Component(root) {
    Page(root, Term("hub_relations"),
         List(Embed<RelationshipObject>("manager").Ref(_clubManager),
              Embed<RelationshipObject>("national_manager").Ref(_nationalTeamManager),
              Embed<RelationshipObject>("teammates").Ref(_teammates), Embed<RelationshipObject>("fans").Ref(_fans)),
         Label(Term("relations_hint"), Theme::kSmall.Centered()));
}

void RelationshipsView::SetData(const ScreenData&) {
    GameManager& career = *GameManager::Instance;
    const Player* user = career.GetMyPlayer();
    // Without a player there are no ids to look up, so the rows keep whatever they showed before.
    if (!user) return;

    PersonDatabase& people = *PersonDatabase::Instance;
    const int clubId = user->GetCurrentClubID();
    const int nationId = user->GetNationalityID();
    // This runs before the national manager is fetched below, so that the lookup can find one.
    people.EnsureNationalTeamManager(nationId, /*newSave=*/false);

    _clubManager->SetRelationship(people.GetManagerFromClub(clubId));
    _nationalTeamManager->SetNationalTeamManager(people.GetNationalTeamManager(nationId),
                                                 career.GetNationFlagById(nationId),
                                                 career.GetCompatibilityNationalTeam(nationId).get());
    _teammates->SetTeammatesRelationship(people.GetTeammatesFromClub(clubId));
    _fans->SetFanRelationship(career.GetStanding().GetFanApproval(), user->GetCurrentClub().get());
}

}  // namespace pitchmoor
