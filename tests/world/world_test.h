/*
 * Gives tests a small football world with a stub career on top. The fixture builds the definitions
 * through the world builder, hands the resulting database to the career, and spawns the shirt
 * number and person components beside it. Tests then make a user player, script the random numbers
 * and raise the clock's events by hand to drive those components.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/random.h"
#include "support/engine_test.h"
#include "support/world_builder.h"
#include "world/career_queries.h"
#include "world/clock_events.h"
#include "world/club.h"
#include "world/people/person_database.h"
#include "world/people/shirt_number_manager.h"

namespace pitchmoor {

/// A career in its third season that answers from the definitions, with every club in tier 2.
struct PlainCareer : Component, ICareerQueries {
    using Component::Component;

    Player* GetPlayer() const override { return user.get(); }
    int GetSeasonNumber() const override { return 3; }
    const TournamentDatabaseSO* GetTournamentDatabase() const override { return database.get(); }
    std::string GetNationFlagById(int nationId) const override { return database->GetNationById(nationId)->GetFlag(); }
    // Builds a new club on each call, so two calls with the same id give different objects.
    // Negative ids give null, while an unknown one still gets a club, with the default rating.
    std::shared_ptr<Club> GetCompatibilityClub(int clubId) override {
        if (clubId < 0) return nullptr;
        return std::make_shared<Club>(clubId, "Town", "TWN", KitStyle::plain, GetClubRatingById(clubId), 0, 2,
                                      Color::White(), Color::Black(), InternationalCompetition::None);
    }
    int GetClubRatingById(int clubId) override {
        const auto* club = database->GetClubById(clubId);
        return club ? club->GetRating() : kDefaultClubRating;
    }
    // Nothing is cached here, so the call is only counted for a test to read.
    void ClearCompatibilityClubCache() override { ++cacheClearings; }

    std::shared_ptr<TournamentDatabaseSO> database;
    std::shared_ptr<Player> user;
    int cacheClearings = 0;
};

/// England, its national team and one league of clubs 0 to 3, rated 80, 60, 99 and 30.
class WorldTest : public EngineTest {
protected:
    WorldTest() {
        world.League("league", england, 0, {80, 60, 99, 30});
        world.NationalTeam(england);
        career.database = world.database;
    }

    static std::shared_ptr<Player> MakePlayer(int id, int age, int clubId, int rating) {
        return std::make_shared<Player>(id, "Sam", "Reed", 0, age, clubId, Position::Attacker, PlayerStats(rating),
                                        false);
    }
    // Replaces the previous user, so a reference from an earlier call dangles unless something
    // else shares that player.
    Player& MakeUser(int age, int clubId, int rating) {
        return *(career.user = MakePlayer(Person::kUserID, age, clubId, rating));
    }
    static void Script(std::initializer_list<float> fractions) { Random::Generator().Script(fractions); }
    static void PassWeek() { ClockEvents::OnAdvance.Raise(1, 1, false); }
    // The step after the event lets the engine run once before the test goes on.
    void EndSeason(bool canSave = true) {
        ClockEvents::OnSeasonEnded.Raise(canSave);
        Step();
    }

    WorldBuilder world;
    // Initialised from world, which must therefore stay declared above it.
    NationDefinitionSO& england = world.Nation("England");
    PlainCareer& career = Spawn<PlainCareer>();
    ShirtNumberManager& shirts = Spawn<ShirtNumberManager>();
    PersonDatabase& persons = Spawn<PersonDatabase>();
};

}  // namespace pitchmoor
