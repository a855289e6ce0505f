#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "world/legacy/nation.h"

namespace pitchmoor {

/// The nations of the table-file world. Their ids must run from 0 without a gap.
class NationDatabase : public Component, public Singleton<NationDatabase> {
public:
    static inline Signal<> OnNationsLoaded;

    /// Columns: id, name, league names from the top, cup names.
    NationDatabase(Node& node, std::string table) : Component(node), _nationDatabaseFile(std::move(table)) {}

    /// Throws `DataError` for a malformed table.
    void InitializeNationDatabase();
    static std::vector<std::string> GetListNames(std::string_view text);
    /// Gives each nation as many continental places as it has clubs in each competition now.
    void DistributeInternationalSpots();

    /// In table order, and then the placeholder -1. Empty until they are loaded.
    const std::vector<Nation>& GetNations() const { return NATIONS; }
    /// Without the placeholder.
    int GetNationCount() const { return NATIONS.empty() ? 0 : static_cast<int>(NATIONS.size()) - 1; }
    /// Null for an unknown id.
    const Nation* FindNation(int nationID) const;

    int GetRandomNationality() const;
    int GetRandomNationalityWithBias(int nationID) const;

private:
    void OnCreate() override;

    std::string _nationDatabaseFile;
    std::vector<Nation> NATIONS;
};

}  // namespace pitchmoor
