/*
 * Builds the small world and runs a career in it for the tests. Booting assembles the game on an
 * inactive node and then activates it, creating a player starts the career, and every move after
 * that ends in `Settle`, which steps the engine until the clock stands still. Waiting is bounded
 * by a number of frames, so a clock that hangs ends in an exception and not in an endless test.
 * The world and the settings are handed over in `Boot`, so they have to be adjusted before it.
 */
#include "support/career_test.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/canvas/text.h"
#include "services/services.h"
#include "shell/frame.h"
#include "shell/navigation.h"
#include "support/world_builder.h"

namespace pitchmoor {
namespace {

// The two Albion leagues of eight are built first and take the ids 0 to 15.
constexpr int kFirstGallicClub = 16;
constexpr int kFramesUntilServicesAreReady = 6;
constexpr int kPatience = 20 * Time::kStepsPerSecond;

// Clubs are numbered as they are created, so the order of the `League` calls decides the ids that
// the constants and tests rely on.
std::shared_ptr<const TournamentDatabaseSO> BuildSmallWorld() {
    WorldBuilder world;
    auto& albion = world.Nation("Albion");
    auto& gallia = world.Nation("Gallia");
    auto& top = world.League("top", albion, 0, {80, 78, 76, 74, 72, 70, 68, 66});
    auto& second = world.League("second", albion, 1, {60, 58, 56, 54, 52, 50, 48, 46});
    // Places 7 and 8 go down while places 1 and 2 of the second league come up, so both leagues
    // keep eight clubs.
    top._positionRules.push_back({._startPosition = 7,
                                  ._endPosition = 8,
                                  ._outcomeType = LeaguePositionOutcomeType::DirectRelegation,
                                  ._targetLeagueTier = 1});
    second._positionRules.push_back({._startPosition = 1,
                                     ._endPosition = 2,
                                     ._outcomeType = LeaguePositionOutcomeType::DirectPromotion,
                                     ._targetLeagueTier = 0});
    auto& cup = world.Cup("cup", albion, {WorldBuilder::Positions(second, 1, 8)});
    // Eight entrants need three rounds, which fall in weeks 3, 5 and 7.
    cup._startWeek = 3;
    cup._weekInterval = 2;
    world.League("gallic", gallia, 0, {70, 60, 50, 40})._weekInterval = 4;
    world.NationalTeam(albion, 90);
    world.NationalTeam(gallia, 60);
    return world.database;
}

}  // namespace

CareerTest::CareerTest() : world(BuildSmallWorld()), settings(CareerSettings::Shipped()) {
    settings.clock._summerWindow = {0, 1};
    settings.clock._winterWindow = {9, 10};
    settings.clock._advanceVisualBufferDuration = 0;
}

void CareerTest::Boot() {
    // The node stays inactive until everything has been added, so components from `Compose` start
    // together with the services and the career.
    Node& game = Scene::Root().AddChild("Game", /*active=*/false);
    AddServices(game);
    AddCareer(game, world, settings);
    Compose(game);
    game.SetActive(true);
    Step(kFramesUntilServicesAreReady);
}

void CareerTest::Reboot() {
    // The old engine ends here, so references taken earlier from `Career()`, `Calendar()` and the
    // like must be fetched again.
    Restart();
    Boot();
}

CreatePlayerSettings CareerTest::Newcomer(int clubId, int rating) {
    return {.FirstName = "Joe",
            .LastName = "Bloggs",
            .StartingCountryIndex = clubId >= kFirstGallicClub ? kGallia : kAlbion,
            .NationalityIndex = kAlbion,
            .StartingRating = rating,
            .StartingClubId = clubId};
}

void CareerTest::StartCareer(const CreatePlayerSettings& newcomer) {
    // A game that the test has already booted is kept, along with whatever was changed in it.
    if (!GameManager::Instance) Boot();
    if (!Career().CreateMyPlayer(newcomer)) throw std::runtime_error("The career could not be created.");
    Settle();
}

void CareerTest::Settle() {
    // One step comes before the first look at the clock, so an advance that has yet to begin is
    // not taken for one that is over.
    Step();
    for (int frame = 0; Calendar().IsAdvancing(); ++frame) {
        if (frame == kPatience) throw std::runtime_error("The clock does not stop.");
        Step();
    }
}

void CareerTest::PlayOn() {
    const auto before = std::pair(Calendar().GetSeason(), Calendar().GetCurrentTimePoint());
    // With a match to play, the results of the slot are settled before the clock is told to move
    // on.
    if (const auto fixture = Calendar().GetCurrentPlayerFixture()) {
        Schedule().SimulateFixture(*fixture);
        Schedule().SimulateUnplayedFixturesForSlot(fixture->GetWeek(), fixture->GetSlot(), fixture);
        Career().SimMatchWithPlayer(*fixture);
        Calendar().CallOnAdvance(/*simAllGames=*/false);
    } else {
        Calendar().Advance(/*simAllGames=*/false);
    }
    Settle();
    // The season is compared too, because weeks start over with a new one. `PlayUntilWeek` has no
    // limit of its own and would loop forever if a step changed nothing.
    if (before == std::pair(Calendar().GetSeason(), Calendar().GetCurrentTimePoint())) {
        throw std::runtime_error("The clock does not move.");
    }
}

void CareerTest::PlayUntilWeek(int week) {
    const int season = Calendar().GetSeason();
    while (Calendar().GetSeason() == season && Calendar().GetWeek() < week) PlayOn();
}

void CareerTest::PlaySeason() {
    // No week reaches this number, so only the change of season ends the loop.
    PlayUntilWeek(std::numeric_limits<int>::max());
}

void CareerShellTest::Compose(Node& game) {
    AddShell(game);
    for (const auto& key : EnumNames(CanvasKey{})) Navigation::Instance->AddScreen(key.value);
}

std::string CareerShellTest::CurrentScreen() {
    return Navigation::Instance->GetCurrentScreenString();
}

bool CareerShellTest::Announces(std::string_view text) {
    const auto shows = [&](const Text* label) { return label->GetDisplayedText().find(text) != std::string::npos; };
    // Looks before it steps, so a text already on show is found at once. Every label in the scene
    // counts, and part of its text is enough.
    for (int frame = 0; frame < kPatience; ++frame, Step()) {
        if (std::ranges::any_of(Scene::FindAll<Text>(), shows)) return true;
    }
    return false;
}

}  // namespace pitchmoor
