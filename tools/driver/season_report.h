#pragma once

#include <string>

namespace pitchmoor {

class SeasonScheduleState;

/// Every tournament of a season with its table and fixtures, as one line of JSON.
std::string ReportSeason(int season, const SeasonScheduleState& schedule);

}  // namespace pitchmoor
