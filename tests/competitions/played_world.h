#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competitions/career_position.h"
#include "competitions/runtime_clubs.h"
#include "competitions/schedule_generator_v2.h"
#include "competitions/season_end/season_news.h"
#include "competitions/season_end/season_outcomes.h"
#include "competitions/season_end/trophy_holder.h"
#include "competitions/season_rosters.h"
#include "support/engine_test.h"
#include "support/world_builder.h"
#include "world/career_queries.h"
#include "world/people/player.h"

namespace pitchmoor {

/// As much of a career as the season's end asks for.
struct SeasonEndCareer : Component, ICareerQueries, IClockPosition, ITrophyHolder {
    using Component::Component;

    /// Puts the user, of nation 0, at the club and opens a row for the current season.
    void Join(int clubId, int rating = 50) {
        // A second call replaces the user but keeps the earlier row, so Join(1) and then Join(4)
        // leave two rows and a user at club 4. Pointers from GetPlayer taken before it no longer
        // hold.
        user = std::make_unique<Player>(0, "Sam", "Reed", 0, 20, clubId, Position{}, PlayerStats(rating), false);
        rows.emplace_back(false, 0);
    }

    // Null until Join has been called.
    Player* GetPlayer() const override { return user.get(); }
    int GetSeasonNumber() const override { return season; }
    const TournamentDatabaseSO* GetTournamentDatabase() const override { return clubs.GetTournamentDatabase(); }
    std::string GetNationFlagById(int nationId) const override { return clubs.GetNationFlagById(nationId); }
    std::shared_ptr<Club> GetCompatibilityClub(int clubId) override { return clubs.GetCompatibilityClub(clubId); }
    int GetClubRatingById(int clubId) override { return clubs.GetClubRatingById(clubId); }
    void ClearCompatibilityClubCache() override { clubs.ClearCompatibilityClubCache(); }
    int GetCurrentSeason() const override { return season; }
    TimePoint GetCurrentTimePoint() const override { return {}; }
    // Hands out the rows themselves, so titles credited at the season's end can be read from rows
    // by the test.
    std::vector<PlayerSeason>& GetSeasons() override { return rows; }
    const std::vector<Trophy>& GetTrophyCabinet() const override { return trophies; }
    void AddTrophy(Trophy trophy) override { trophies.push_back(std::move(trophy)); }

    // Answers both season getters, so changing it moves them together.
    int season = 1;
    RuntimeClubs clubs;
    std::unique_ptr<Player> user;
    std::vector<PlayerSeason> rows;
    std::vector<Trophy> trophies;
};

/// A small world whose results the test dictates.
class PlayedWorldTest : public EngineTest {
protected:
    using Ids = std::vector<int>;

    /// A goal count below 0 leaves it unplayed.
    struct Match {
        int home;
        int away;
        // With the defaults, {4, 7} is a 1-0 home win with no winner named separately.
        int homeGoals = 1;
        int awayGoals = 0;
        int winner = kUndecidedClub;
    };

    // The body runs after the member initialisers, so the schedule and the engine both exist here.
    PlayedWorldTest() { engine.LoadData(schedule, {}, {}); }

    static ScheduleRoundState Round(int week, const std::string& stage, const std::vector<Match>& matches,
                                    int group = ScheduleRoundState::kNoGroup) {
        ScheduleRoundState round(week, week, CalendarSlotType::Weekend, stage, group);
        for (const Match& match : matches) {
            // The id follows from the pairing, as in "4 v 7", so the same clubs at the same ground
            // twice would share an id.
            const std::string id = std::to_string(match.home) + " v " + std::to_string(match.away);
            ScheduledFixtureState fixture(id, week, CalendarSlotType::Weekend, week, match.home, match.away, false);
            if (match.homeGoals >= 0) fixture.SetResult(match.homeGoals, match.awayGoals, match.winner);
            // The other leg has the sides swapped: "4 v 7" links to "7 v 4". The link is made from
            // the ids alone, so the other round may be added later.
            if (stage.ends_with(" Leg"))
                fixture.SetLinkedFixtureId(std::to_string(match.away) + " v " + std::to_string(match.home));
            round.AddFixture(std::move(fixture));
        }
        return round;
    }

    /// Every club beats all those after it.
    static std::vector<Match> Ladder(const Ids& order) {
        // The order {1, 4, 2, 0} gives six home wins: three for club 1, two for 4, one for 2 and
        // none for 0. The table therefore ends in the given order, with no ties to break. Fewer
        // than two clubs give no matches.
        std::vector<Match> matches;
        for (auto better = order.begin(); better != order.end(); ++better) {
            for (auto worse = better + 1; worse != order.end(); ++worse) matches.push_back({*better, *worse});
        }
        return matches;
    }

    const TournamentScheduleState& Play(const TournamentDefinitionSO& definition,
                                        std::vector<ScheduleRoundState> rounds) {
        TournamentScheduleState tournament(definition.GetTournamentId(), definition.GetDisplayName(),
                                           definition.GetFormat(), definition.GetScope(),
                                           definition.GetParticipantType());
        for (ScheduleRoundState& round : rounds) tournament.AddRound(std::move(round));
        return schedule->AddTournament(std::move(tournament));
    }
    void Finish(const LeagueTournamentDefinitionSO& league, const Ids& order) {
        // All matches share one round, though each club may play several times in it.
        Play(league, {Round(1, "", Ladder(order))});
    }
    void Win(const TournamentDefinitionSO& cup, int winner, int loser) {
        Play(cup, {Round(1, "Final", {{winner, loser}})});
    }

    KnockoutTournamentDefinitionSO& Knockout(const std::string& id, TournamentScope scope, int priority = 0) {
        auto& tournament = world.Entered<KnockoutTournamentDefinitionSO>(id, scope, {});
        // Decides which of two places a club keeps: a place at 90 is not given up for one at 80.
        tournament._priority = priority;
        return tournament;
    }

    PlayedSeason Season(bool log = false) const {
        // The tier lookup captures this, so the result must not outlive the test. It asks the
        // database, not leagueClubs.
        return {database, *schedule, leagueClubs,
                [this](const auto& club) { return database.GetLeagueTierForClub(&club); }, log};
    }
    // Without a news queue nothing is reported and no trophy is recorded, so it can be called
    // repeatedly.
    SeasonOutcomePreviewContext Preview() { return BuildSeasonOutcomePreviewContext(Season(), nullptr); }
    SeasonOutcomePreviewContext EndSeason() {
        // The career must already stand in season 2, while the trophies for the results in the
        // schedule are dated season 1.
        career.season = 2;
        return BuildSeasonOutcomePreviewContext(Season(), &news);
    }

    // Must stay the first member here: the database, the nation and the engine below are all
    // initialised from it.
    WorldBuilder world;
    const TournamentDatabaseSO& database = *world.database;
    NationDefinitionSO& nation = world.Nation("Home");
    std::shared_ptr<SeasonScheduleState> schedule = std::make_shared<SeasonScheduleState>();
    // Filled when this season's leagues should differ from the clubs in the league definitions.
    ClubListsByTournamentId leagueClubs;
    SeasonNews news;
    ScheduleGeneratorV2& engine = Spawn<ScheduleGeneratorV2>(world.database);
    SeasonEndCareer& career = Spawn<SeasonEndCareer>();
};

}  // namespace pitchmoor
