#pragma once

#include <span>

#include "career/match_events.h"

namespace pitchmoor {

/// The user's mark out of 10 while the match runs, from how his moments ended.
float GetLiveGameRating(std::span<const HighlightOutcome> outcomes);
/// His final mark. It first reseeds the global generator with the hour of the day.
float CalculateGameRating(std::span<const HighlightOutcome> outcomes);

}  // namespace pitchmoor
