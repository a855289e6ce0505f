#include "career/save/tournament_renames.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/field_kinds.h"

namespace pitchmoor {
namespace {

/// The continental club cups outside Europe once had ids that did not say their level.
constexpr std::pair<std::string_view, std::string_view> kRenamedTournaments[] = {
    {"africa_clubs", "africa_champions"},
    {"asia_clubs", "asia_champions"},
    {"north_america_clubs", "north_america_champions"},
    {"south_america_clubs", "south_america_champions"}};

void Rename(std::string& id) {
    for (const auto& [retired, current] : kRenamedTournaments) {
        if (id == retired) {
            id = current;
            return;
        }
    }
}

template <class T>
void RenameIn(std::string_view name, T& value) {
    using namespace field_kinds;
    if constexpr (Record<T>) {
        VisitFields(value, [](std::string_view field, auto& member) { RenameIn(field, member); });
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (name == "_tournamentId") Rename(value);
    } else if constexpr (Nullable<T>) {
        if (value) RenameIn(name, *value);
    } else if constexpr (Map<T>) {
        for (auto& entry : value) RenameIn(name, entry.second);
    } else if constexpr (Vector<T> || Array<T>) {
        for (auto& element : value) RenameIn(name, element);
    }
}

}  // namespace

void RenameRetiredTournamentIds(SaveData& save) {
    RenameIn({}, save);

    // A save that names a cup by both ids keeps the clubs of both lists, those under the current id first.
    ClubIdsByTournamentId& qualified = save.RuntimeQualifiedClubIdsByTournamentId;
    for (const auto& [retired, current] : kRenamedTournaments) {
        auto entry = qualified.extract(std::string(retired));
        if (entry.empty()) continue;
        std::vector<int>& clubIds = qualified[std::string(current)];
        for (const int clubId : entry.mapped()) {
            if (std::ranges::find(clubIds, clubId) == clubIds.end()) clubIds.push_back(clubId);
        }
    }
}

}  // namespace pitchmoor
