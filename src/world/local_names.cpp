#include "world/local_names.h"

#include "engine/text/localization.h"
#include "world/reference/club_definition.h"
#include "world/reference/nation_definition.h"

namespace pitchmoor {
namespace {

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

}  // namespace pitchmoor
