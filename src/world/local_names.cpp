/*
 * Chooses the translation key for a nation, team, tournament or calendar slot and asks
 * `Localization` for the text. Names fall back to English when there is no translation.
 */
#include "world/local_names.h"

#include <fmt/core.h>

#include "engine/text/localization.h"
#include "world/reference/club_definition.h"
#include "world/reference/nation_definition.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

// Nations and national teams share these keys, so "Spain" is looked up as "NT_Spain" for both.
std::string CountryName(const std::string& english) {
    return Localization::TranslateOr("NT_" + english, english);
}

}  // namespace

std::string LocalName(const NationDefinitionSO& nation) {
    return CountryName(nation.GetNationName());
}

std::string LocalName(const ClubDefinitionSO& team) {
    return team.GetIsNationalTeam() ? CountryName(team.GetClubName()) : team.GetClubName();
}

std::string LocalName(const TournamentDefinitionSO& tournament) {
    return LocalTournamentName(tournament.GetTournamentId(), tournament.GetDisplayName());
}

std::string LocalTournamentName(std::string_view tournamentId, std::string_view englishName) {
    // Without an id there is no key to build, so the English name stands.
    return tournamentId.empty() ? std::string(englishName)
                                : Localization::TranslateOr(fmt::format("tournament_{}", tournamentId), englishName);
}

std::string LocalName(CalendarSlotType slot) {
    // Any slot other than `Midweek` reads as the weekend. There is no English fallback here.
    return Localization::Translate(slot == CalendarSlotType::Midweek ? "calendar_midweek" : "calendar_weekend");
}

}  // namespace pitchmoor
