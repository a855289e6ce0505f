#pragma once

#include <functional>
#include <memory>
#include <string>

#include "world/reference/tournament_database.h"

namespace pitchmoor {

/// Reads the world from the assets (see docs/world-data.md). A malformed file or an unknown reference is thrown as a
/// `DataError` that names file and entry; all else is left to validation.
std::shared_ptr<TournamentDatabaseSO> LoadTournamentDatabase();

/// Gives the content of a file by its path within the world's folder, or throws `DataError`.
using WorldFileReader = std::function<std::string(const std::string& path)>;
std::shared_ptr<TournamentDatabaseSO> LoadTournamentDatabase(const WorldFileReader& read);

}  // namespace pitchmoor
