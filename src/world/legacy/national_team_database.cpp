/*
 * Turns a comma-separated table into one `Club` per nation and answers look-ups by nation id.
 * Loading waits for the signal that the nations are there, since a row takes its team's name from
 * its nation. A second signal follows the last row, so its listeners find the table complete.
 */
#include "world/legacy/national_team_database.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/text/strings.h"
#include "world/legacy/nation_database.h"
#include "world/legacy/table_file.h"

namespace pitchmoor {
namespace {

// In the order of the table's columns, counted from 0.
enum Column { kNation, kAbbreviation, kPrimaryColor, kSecondaryColor, kKitStyle, kRating, kContinent };

}  // namespace

void NationalTeamDatabase::OnCreate() {
    Listen(NationDatabase::OnNationsLoaded, this, &NationalTeamDatabase::InitializeNationalTeamDatabase);
}

void NationalTeamDatabase::InitializeNationalTeamDatabase() {
    // `try_emplace` below leaves an existing id alone, so without this a second load would keep
    // the old teams. Pointers from `FindNationalTeam` end here.
    NATIONAL_TEAMS.clear();
    for (const TableRow& row : ReadTableRows(_nationalTeamDatabaseFile)) {
        const int id = row.GetNumber(kNation);
        const Nation* nation = NationDatabase::Instance->FindNation(id);
        // `Refuse` throws, so `nation` is not null below; the rows before this one stay loaded,
        // but the signal is not raised.
        if (!nation) row.Refuse("names an unknown nation");

        // A team that has a continent translates its own name.
        const Continent continent = GetContinent(row.GetText(kContinent));
        const std::string name = continent == Continent::None ? nation->GetNationName() : nation->GetUntranslatedName();
        // Of several rows for one nation the first counts.
        NATIONAL_TEAMS.try_emplace(id, id, name, row.GetText(kAbbreviation), row.GetColor(kPrimaryColor),
                                   row.GetColor(kSecondaryColor), GetKitStyle(row.GetText(kKitStyle)),
                                   row.GetNumber(kRating), continent);
    }
    OnNationalTeamsLoaded.Raise();
}

Continent NationalTeamDatabase::GetContinent(std::string_view word) {
    return ParseEnum<Continent>(Trim(word)).value_or(Continent::None);
}

// Gives a finished line of text, such as "European teams: 0" for an empty table, not a number.
std::string NationalTeamDatabase::GetEuropeanTeamCount() const {
    const auto isEuropean = [](const auto& entry) { return entry.second.GetContinent() == Continent::Europe; };
    return fmt::format("European teams: {}", std::ranges::count_if(NATIONAL_TEAMS, isEuropean));
}

const Club* NationalTeamDatabase::FindNationalTeam(int nationID) const {
    const auto entry = NATIONAL_TEAMS.find(nationID);
    return entry != NATIONAL_TEAMS.end() ? &entry->second : nullptr;
}

}  // namespace pitchmoor
