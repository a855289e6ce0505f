#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/singleton.h"
#include "world/competition_kinds.h"
#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

class Club;
class Player;

/// The career's way to the world: the authored definitions, and the changing `Club` records built from them on first
/// use. The career owns the one instance; the database and the season are those of the schedule engine.
class RuntimeClubs : public Singleton<RuntimeClubs> {
public:
    // Definitions: null, empty or -1 for an unknown id
    static const TournamentDatabaseSO* GetTournamentDatabase();
    static const ClubDefinitionSO* GetClubDefinitionById(int clubId);
    static const NationDefinitionSO* GetNationDefinitionById(int nationId);
    static const ClubDefinitionSO* GetNationalTeamDefinitionByNationId(int nationId);
    static std::string GetNationFlagById(int nationId);
    static std::string GetClubNameById(int clubId);
    static int GetClubNationIdById(int clubId);

    // Records
    /// "No club" for a negative id, null for an unknown one.
    std::shared_ptr<Club> GetCompatibilityClub(int clubId);
    std::shared_ptr<Club> GetCompatibilityNationalTeam(int nationId);
    std::shared_ptr<Club> GetPlayingTeam(const Player& player, bool international);
    int GetClubRatingById(int clubId);
    /// Forgets every change to the records: ratings return to those of the definitions.
    void ClearCompatibilityClubCache();

    /// The continental competition in which the club has a fixture this season.
    static InternationalCompetition InferInternationalCompetition(int clubId);

private:
    std::unordered_map<int, std::shared_ptr<Club>> _compatibilityClubs;
    std::unordered_map<int, std::shared_ptr<Club>> _compatibilityNationalTeams;
};

/// The club's rating in the running career, or its authored one without a career.
int GetRuntimeClubRating(const ClubDefinitionSO& club);

}  // namespace pitchmoor
