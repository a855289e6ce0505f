/*
 * Starts a career and clears the one before it. CreateMyPlayer checks what it needs, wipes the old
 * state, then builds the player, his contract and the world around him, and finally tells the
 * observers. The steps build on each other: the player must exist before the people around him,
 * and those before his playing time is drawn. CreateNewRelationships also serves later transfers.
 * The first match is left to a routine that runs after creation has finished.
 */
#include "career/career_observer.h"
#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "career/save/save_participant.h"
#include "career/start_club.h"
#include "career/time_controller.h"
#include "career/transfers/contract_offer.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/strings.h"
#include "services/attribution/attribution_manager.h"
#include "shell/menu_bar.h"
#include "world/club.h"
#include "world/people/person_database.h"
#include "world/people/shirt_number_manager.h"

namespace pitchmoor {
namespace {

constexpr int kStartingAge = 17;
constexpr int kManagerAge = 40;
constexpr int kYoungestTeammate = 19;
constexpr int kOldestTeammate = 31;

// Asked before anything is reset, so that a failure leaves the present career as it was. Only the
// first missing one is logged.
bool CanHoldCareer() {
    const char* missing = !PersonDatabase::Instance   ? "PersonDatabase"
                          : !ContractOffers::Instance ? "ContractOfferView"
                                                      : nullptr;
    if (missing) Log::Error("GameManager: Cannot create a player because {} is unavailable.", missing);
    return !missing;
}

// The order of the members is also the order in which DrawIdentity makes its draws.
struct Identity {
    int nationality;
    int personID;
    std::string firstName;
    std::string lastName;
};

// The names follow the nationality that was drawn, which need not be that of the club.
Identity DrawIdentity(int clubNationId) {
    const int nationality = PersonDatabase::GetRandomNationalityWithBias(clubNationId);
    // A braced list is evaluated in order.
    return {nationality, PersonDatabase::Instance->GetNextPersonID(),
            PersonDatabase::GetRandomNameFromCountry(nationality, PersonDatabase::kFirstName),
            PersonDatabase::GetRandomNameFromCountry(nationality, PersonDatabase::kLastName)};
}

}  // namespace

bool GameManager::CreateMyPlayer(const CreatePlayerSettings& settings) {
    const TournamentDatabaseSO* database = GetTournamentDatabase();
    if (!database) {
        Log::Error("GameManager: No V2 tournament database available for player creation.");
        return false;
    }
    const std::optional<StartClub> start = ChooseStartClub(*database, settings);
    // The last way to fail. From here on the old career is given up, so a new check that can
    // return false belongs above ResetCareer.
    if (!start || !CanHoldCareer()) return false;
    const int clubID = start->club->GetClubId();

    // The save that the new career replaces hands over what it may still owe the gems, as at start.
    if (!_isCareerRunning && SaveManager::Instance) SaveManager::Instance->HandOverGemsOfSavedCareer(_balance);
    ResetCareer();
    const PlayerStats stats = CalculateStartingStats(settings.StartingRating, settings.PlayerStyle);
    // The contract offer below asks the player for his current club, so he has to be set by then.
    SetPlayer(std::make_shared<Player>(Person::kUserID, settings.FirstName, settings.LastName,
                                       settings.NationalityIndex, kStartingAge, clubID, Position::Attacker, stats,
                                       /*maxRelation=*/true));
    _record._seasons.emplace_back(/*freeTransfer=*/true, /*transferSum=*/0);
    _employment.contract =
        ContractOffers::Instance->GenerateOffer(*_myPlayer->GetCurrentClub(), /*seed=*/0, /*extension=*/true);
    // ResetCareer leaves the wallet alone, so the salary of the career before has to be cleared
    // here.
    _balance.LoadData(/*salary=*/0, /*totalSalary=*/0);
    // ResetCareer turned this off; without the line the first training would have to wait for
    // PassWeek.
    _training.weeklyAvailable = true;

    PopulateWorld();
    RandomizePlayingTime();
    // The result is ignored: if the interest would be too short, the career simply starts without
    // it.
    if (start->admirer) AddClubToInterestedClubs(start->admirer->GetClubId(), /*force=*/false);
    // Takes a whole code point rather than a byte, because a letter such as É has two bytes in
    // UTF-8.
    _onlineName =
        fmt::format("{}{}#{}", FirstCodePoints(settings.FirstName, 1), settings.LastName, _myPlayer->GetShirtNumber());

    // Set before the observers are called, so that they find a running career.
    _isCareerRunning = true;
    SetMenuBarVisible(true);
    for (ICareerObserver* observer : CareerObservers()) observer->OnCareerCreated();
    AttributionManager::TrackPlayerCreated(settings.NationalityIndex, clubID);
    StartRoutine(StartFirstMatch());
    return true;
}

// The manager's own state goes first and the participants come last, so they already find
// GetMyPlayer null. The wallet is not part of this: it outlives the career.
void GameManager::ResetCareer() {
    _isCareerRunning = false;
    SetPlayer(nullptr);
    _onlineName.clear();
    _record = {};
    _standing = {};
    _employment = {};
    _selection = {};
    _training = {};
    _interestedClubs.Clear();
    _lastRating = 0;

    if (PersonDatabase::Instance) PersonDatabase::Instance->ResetForNewSave();
    if (ShirtNumberManager::Instance) ShirtNumberManager::Instance->ResetAvailableShirtNumbers();
    ClearCompatibilityClubCache();
    for (ISaveParticipant* participant : SaveParticipants()) participant->ResetForNewCareer();
}

// Others may share ownership of the old player and keep him alive, so he is reset explicitly
// instead of relying on his destruction. Passing the present player again would reset him as well.
void GameManager::SetPlayer(std::shared_ptr<Player> player) {
    if (_myPlayer) _myPlayer->Reset();
    _myPlayer = std::move(player);
}

// Uses PersonDatabase without a check, which CanHoldCareer has made before. The world is
// initialised and the season scheduled once the player's manager and teammates have been added.
void GameManager::PopulateWorld() {
    PersonDatabase& persons = *PersonDatabase::Instance;
    persons.InitializeNpcPlayersForNewSave();
    CreateNewRelationships(_myPlayer->GetCurrentClubID(), /*newSave=*/true);
    persons.EnsureNationalTeamManager(_myPlayer->GetNationalityID(), /*newSave=*/true);
    persons.InitializeFootballWorld(_myPlayer.get());
    ScheduleGeneratorV2::Instance->GenerateSeasonSchedule();
    // The clubs built so far do not know their continental competition.
    ClearCompatibilityClubCache();
}

// Adds a manager and three teammates, one for each position in the loop. Without a club there is
// nobody to add.
void GameManager::CreateNewRelationships(int clubID, bool newSave) {
    if (!HasClub()) return;
    // Seeds before the first draw, so that the people differ from one run to the next. Later draws
    // from the same generator follow this seed too.
    Random::Seed(Clock::TickCount());
    const auto club = GetCompatibilityClub(clubID);
    if (!club) return;

    const Identity manager = DrawIdentity(club->GetNationID());
    PersonDatabase::Instance->Add(std::make_shared<Manager>(
        clubID, manager.personID, manager.firstName, manager.lastName, manager.nationality, kManagerAge, newSave));

    for (const Position position : {Position::Attacker, Position::Midfielder, Position::Defender}) {
        const Identity mate = DrawIdentity(club->GetNationID());
        // The upper bound is exclusive, so the + 1 lets 31 be drawn: ages run from 19 to 31.
        const int age = Random::Range(kYoungestTeammate, kOldestTeammate + 1);
        const PlayerStats stats = PlayerStats::DrawAround(club->GetRating());
        PersonDatabase::Instance->Add(std::make_shared<Player>(
            mate.personID, mate.firstName, mate.lastName, mate.nationality, age, clubID, position, stats, newSave));
    }
}

// The wait lets CreateMyPlayer return to its caller before time moves on to the match.
Routine GameManager::StartFirstMatch() {
    co_await NextFrame();
    if (TimeController::Instance) {
        TimeController::Instance->AdvanceToNextPlayerMatchWithoutPresentation();
    } else {
        Log::Error("GameManager: Player was created, but TimeController is unavailable.");
    }
}

}  // namespace pitchmoor
