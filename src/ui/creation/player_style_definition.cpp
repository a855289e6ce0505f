/*
 * Loads the playing styles and builds the words and terms that their cards show.
 */
#include "ui/creation/player_style_definition.h"

#include "engine/io/json_fields.h"
#include "engine/text/strings.h"
#include "world/extensions.h"

namespace pitchmoor {

std::string PlayerStyleAttribute::GetText() const {
    // NameOf gives the sign from EnumNames, such as "--" for StrongNegative, not the enumerator's
    // name.
    return Extensions::GetVariableName(_attribute) + std::string(NameOf(_effect));
}

std::vector<PlayerStyleDefinitionSO> PlayerStyleDefinitionSO::LoadAll() {
    return LoadAsset<std::vector<PlayerStyleDefinitionSO>>("tuning/player_styles.json");
}

std::string PlayerStyleDefinitionSO::GetTitleTerm() const {
    return "playerstyle_" + ToLower(NameOf(_playerStyle));
}

}  // namespace pitchmoor
