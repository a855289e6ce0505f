#pragma once

namespace pitchmoor {

struct SaveData;

/// Throws `DataError` for a count, age or rating that no career could reach: the rules add those up without care for
/// overflow. Money and ids may be anything.
void CheckCounts(const SaveData& save);

}  // namespace pitchmoor
