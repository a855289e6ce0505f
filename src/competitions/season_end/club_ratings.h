#pragma once

#include "competitions/season_end/season_outcomes.h"

namespace pitchmoor {

/// Moves every club's rating by how its season went, and gives it next season's tier and continental competition.
/// Does nothing without a career.
void ApplyDynamicClubRatings(const PlayedSeason& season, const SeasonOutcomePreviewContext& context);

}  // namespace pitchmoor
