/*
 * Selects the nations and clubs that player creation can offer and fills a dropdown with nations.
 * Both nation lists pass through NationsByName, which filters the tournament database and sorts by
 * localized name. OfferNations then shows such a list and returns the nation it preselected.
 */
#include "ui/creation/nation_picker.h"

#include <algorithm>

#include "competitions/runtime_clubs.h"
#include "engine/text/formats.h"
#include "engine/text/strings.h"
#include "ui/creation/create_player_flow.h"
#include "world/local_names.h"

namespace pitchmoor {

NationList NationsByName(const std::function<bool(const TournamentDatabaseSO&, const NationDefinitionSO&)>& test) {
    const TournamentDatabaseSO* database = RuntimeClubs::GetTournamentDatabase();
    // Without a database the list is empty, which OfferNations shows as a locked dropdown.
    if (!database) return {};

    NationList nations = database->GetNations();
    std::erase_if(nations, [&](const NationDefinitionSO* nation) { return !test(*database, *nation); });
    std::ranges::stable_sort(nations, NameLess, [](const auto* nation) { return LocalName(*nation); });
    return nations;
}

NationList GetNationalities() {
    return NationsByName(
        [](const auto& database, const auto& nation) { return database.GetNationalTeamForNation(&nation); });
}

NationList GetStartingCountries() {
    return NationsByName([](const auto& database, const auto& nation) {
        // A country needs at least two league tournaments and one club assigned to a league. With
        // a single league it is left out, however many clubs it has.
        return database.GetLeagueTournamentsForNation(&nation).size() >= 2 && !GetLeagueClubs(database, nation).empty();
    });
}

ClubList GetLeagueClubs(const TournamentDatabaseSO& database, const NationDefinitionSO& nation) {
    ClubList clubs = database.GetDomesticClubsForNation(&nation);
    std::erase_if(clubs, [&](const ClubDefinitionSO* club) { return !database.ClubIsAssignedToLeague(club); });
    return clubs;
}

const NationDefinitionSO* OfferNations(Dropdown& dropdown, const NationList& nations, int wantedNationId) {
    std::vector<DropdownOption> options;
    for (const NationDefinitionSO* nation : nations) options.push_back({LocalName(*nation), nation->GetFlag()});
    dropdown.SetOptions(std::move(options));
    dropdown.SetInteractable(!nations.empty());
    if (nations.empty()) return nullptr;

    auto chosen = std::ranges::find(nations, wantedNationId, &NationDefinitionSO::GetNationId);
    // Tries the wanted id, then the default nation, then the first entry. A null default matches
    // no nation and so falls through to the first.
    if (chosen == nations.end()) chosen = std::ranges::find(nations, CreatePlayerFlow::FindDefaultNation(nations));
    if (chosen == nations.end()) chosen = nations.begin();
    // No change event is raised, so the caller has to store the returned nation itself.
    dropdown.SetValueWithoutNotify(static_cast<int>(chosen - nations.begin()));
    return *chosen;
}

}  // namespace pitchmoor
