#pragma once

#include <string>

/// Names as the player reads them. Definitions keep the English name, which look-ups and saves rely on.
namespace pitchmoor {

struct ClubDefinitionSO;
struct NationDefinitionSO;

std::string LocalName(const NationDefinitionSO& nation);
/// Only a national team's name differs between languages.
std::string LocalName(const ClubDefinitionSO& team);

}  // namespace pitchmoor
