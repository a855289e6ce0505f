#pragma once

#include <memory>
#include <utility>

#include "competitions/career_position.h"
#include "competitions/runtime_clubs.h"
#include "competitions/schedule_generator_v2.h"
#include "competitions/season_end/club_rating_settings.h"
#include "engine/core/node.h"

namespace pitchmoor {

/// How the shipped game moves club ratings at a season's end, read from the career's tuning as the game reads it.
ClubRatingSettings LoadShippedClubRatings();

/// A schedule engine with as much of a career as it needs: a clock, changing club ratings and no user.
class SeasonRunner : public Component, public IClockPosition, public INationalTeamSelection, public ClubRatingSettings {
public:
    static constexpr int kWeekLimit = 100;
    static constexpr TimePoint kSeasonStart{0, CalendarSlotType::Midweek};

    SeasonRunner(Node& node, std::shared_ptr<const TournamentDatabaseSO> database,
                 const ClubRatingSettings& ratings = {})
        : Component(node),
          ClubRatingSettings(ratings),
          engine(node.AddChild().Add<ScheduleGeneratorV2>(
              std::move(database), ScheduleSettings{.debugLogSeasonQualificationAllocations = false,
                                                    .debugLogSeasonTournamentWinners = false})) {}

    void PlayNextTimePoint() {
        using enum CalendarSlotType;
        const TimePoint next = now.slot == Weekend ? TimePoint{now.week, Midweek} : TimePoint{now.week + 1, Weekend};
        engine.SimulateUnplayedFixturesForSlot(next.week, next.slot);
        now = next;
        engine.EnsureDeferredCompetitionsGenerated();
    }
    void PlaySeason() {
        while (engine.HasAnyUnplayedFixtures() && now.week < kWeekLimit) PlayNextTimePoint();
    }
    void RollOver() {
        ++season;
        now = kSeasonStart;
        clubs.ClearCompatibilityClubCache();
        engine.BeginNewSeason();
    }

    int GetCurrentSeason() const override { return season; }
    TimePoint GetCurrentTimePoint() const override { return now; }
    bool IsSelectedForNationalTeam() const override { return selectedForNationalTeam; }
    int GetNationalTeamRating() const override { return 0; }

    int season = 1;
    TimePoint now = kSeasonStart;
    bool selectedForNationalTeam = false;
    RuntimeClubs clubs;
    ScheduleGeneratorV2& engine;
};

}  // namespace pitchmoor
