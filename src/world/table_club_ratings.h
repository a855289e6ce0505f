#pragma once

#include <optional>

namespace pitchmoor {

/// The club ratings of the table-file world, in a scene that has it loaded.
class ITableClubRatings {
public:
    virtual ~ITableClubRatings() = default;

    virtual std::optional<int> FindClubRating(int clubId) const = 0;
};

}  // namespace pitchmoor
