#include "support/season_runner.h"

#include "engine/io/json_fields.h"

namespace pitchmoor {
namespace {

/// The part of `tuning/career.json` that the season's end reads. The career reads the same keys from `misc`.
struct CareerFile {
    ClubRatingSettings misc;

    template <class Archive>
    void Fields(Archive& field) {
        field("misc", misc);
    }
};

}  // namespace

ClubRatingSettings LoadShippedClubRatings() {
    return LoadAsset<CareerFile>("tuning/career.json").misc;
}

}  // namespace pitchmoor
