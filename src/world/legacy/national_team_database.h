#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "world/club.h"

namespace pitchmoor {

/// The national teams of the table-file world, loaded as soon as the nations are.
class NationalTeamDatabase : public Component, public Singleton<NationalTeamDatabase> {
public:
    static inline Signal<> OnNationalTeamsLoaded;

    /// By nation id, which is also the team's id.
    std::map<int, Club> NATIONAL_TEAMS;

    /// Columns: nation id, abbreviation, two colours, kit style, rating, continent.
    NationalTeamDatabase(Node& node, std::string table)
        : Component(node), _nationalTeamDatabaseFile(std::move(table)) {}

    /// Throws `DataError` for a malformed table.
    void InitializeNationalTeamDatabase();
    /// `None` for an unknown word.
    static Continent GetContinent(std::string_view word);
    std::string GetEuropeanTeamCount() const;

    /// Null for a nation without a team.
    const Club* FindNationalTeam(int nationID) const;

private:
    void OnCreate() override;

    std::string _nationalTeamDatabaseFile;
};

}  // namespace pitchmoor
