#pragma once

#include <memory>
#include <string>

namespace pitchmoor {

class Club;
class Player;
class TournamentDatabaseSO;

/// What the world asks of the running career. `GameManager` implements it.
class ICareerQueries {
public:
    /// Null when the scene holds no career.
    static ICareerQueries* Find();

    virtual ~ICareerQueries() = default;

    /// The user's footballer; null until he is created or loaded.
    virtual Player* GetPlayer() const = 0;
    /// The clock's current season.
    virtual int GetSeasonNumber() const = 0;

    /// Null without a schedule engine.
    virtual const TournamentDatabaseSO* GetTournamentDatabase() const = 0;
    /// A picture resource; empty for an unknown nation.
    virtual std::string GetNationFlagById(int nationId) const = 0;

    /// The shared runtime club: "No club" for a negative id, null for an unknown one.
    virtual std::shared_ptr<Club> GetCompatibilityClub(int clubId) = 0;
    virtual int GetClubRatingById(int clubId) = 0;
    virtual void ClearCompatibilityClubCache() = 0;
};

// Shorthands that give null without a career.
Player* FindUserPlayer();
const TournamentDatabaseSO* FindTournamentDatabase();

}  // namespace pitchmoor
