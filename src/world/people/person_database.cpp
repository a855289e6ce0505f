/*
 * Keeps the registry of people, finds them by id, club or nation, and moves their relationships
 * and careers on with the clock. `_persons` owns them, while the indexes hold plain pointers into
 * it: `Insert` extends them for a newcomer, and replacement or removal rebuilds them. The football
 * world's history is kept alongside and outlasts retirement, so that old ids are not given out
 * again. At a season's end the old players retire first and the new ones are generated after.
 */
#include "world/people/person_database.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/math/scalar.h"
#include "world/career_queries.h"
#include "world/clock_events.h"

namespace pitchmoor {
namespace {

// The stronger the club is compared with the user, the more its manager expects.
constexpr float kMaxRaisedBar = 4;
// Rating points by which the club must lead the user for the full raise.
constexpr float kLeadForMaxBar = 100;

/// What a match rating does to the manager's opinion.
int JudgeMatch(float rating, float raisedBar) {
    // The first threshold reached decides, so the order must stay descending. Integer draws
    // exclude the upper end: the second line gives 3 to 6, the fourth -3 to 0. With a raise of
    // 0.8, a 6.5 passes 5.8 but not 6.8 and changes nothing; with no raise it would earn 3 to 6.
    if (rating >= raisedBar + 8) return 7;
    if (rating >= raisedBar + 6) return Random::Range(3, 7);
    if (rating >= raisedBar + 5) return 0;
    if (rating >= raisedBar + 4) return Random::Range(-3, 1);
    return -10;
}

}  // namespace

void PersonDatabase::OnCreate() {
    Listen(ClockEvents::OnAdvance, this, &PersonDatabase::DeteriorateRelations);
    // When the flag is false nobody ages, so nobody is renewed either.
    Listen(ClockEvents::OnSeasonEnded, [this](bool canSave) {
        if (canSave) StartRoutine(RenewPlayersAfterAgeing());
    });
}

std::vector<Player*> PersonDatabase::GetPlayers() const {
    std::vector<Player*> players;
    for (const SavedPerson& person : _persons) {
        if (person.player) players.push_back(person.player.get());
    }
    return players;
}

Manager* PersonDatabase::GetManagerFromClub(int clubID) const {
    for (Manager* manager : _managers) {
        // A national team's manager carries his team's club id as well, so the id alone would not
        // tell the two kinds apart.
        if (!manager->IsNationalTeamManager() && manager->GetClubID() == clubID) return manager;
    }
    return nullptr;
}

Manager* PersonDatabase::GetNationalTeamManager(int nationID) const {
    for (Manager* manager : _managers) {
        if (manager->IsNationalTeamManager() && manager->GetNationID() == nationID) return manager;
    }
    return nullptr;
}

std::vector<Player*> PersonDatabase::GetTeammatesFromClub(int clubID) const {
    std::vector<Player*> teammates = GetClubPlayers(clubID);
    std::erase_if(teammates, [](const Player* player) { return player->IsUser(); });
    return teammates;
}

int PersonDatabase::GetBestTeammateRelationLevel(int clubID) const {
    // Also the answer for a club without teammates.
    int best = 0;
    for (const Player* teammate : GetTeammatesFromClub(clubID)) best = std::max(best, teammate->GetRelationshipLevel());
    return best;
}

bool PersonDatabase::HasGeneratedNpcPlayers() const {
    return std::ranges::any_of(_persons, [](const SavedPerson& each) { return each.player && !each.player->IsUser(); });
}

int PersonDatabase::GetNextPersonID() const {
    // Rebuilding the indexes can lower `_highestPersonID` once the newest player has retired; the
    // history still knows his id. With 40 registered and 57 in the history, the next is 58.
    return SaturatingAdd(std::max(_highestPersonID, _footballWorldState.GetHighestFootballerId()), 1);
}

Player& PersonDatabase::Add(std::shared_ptr<Player> player) {
    // The registry gets its own share of the ownership, so the returned reference outlives the
    // parameter.
    Insert({.player = player});
    return *player;
}

Manager& PersonDatabase::Add(std::shared_ptr<Manager> manager) {
    Insert({.manager = manager});
    return *manager;
}

void PersonDatabase::ResetForNewSave() {
    RemoveEveryone();
    _footballWorldState = {};
}

void PersonDatabase::InitializeFootballWorld(const Player* user) {
    LoadFootballWorldState(std::nullopt, user);
}

void PersonDatabase::LoadData(std::vector<SavedPerson> persons, const FootballWorldState* savedHistory) {
    RemoveEveryone();
    for (SavedPerson& person : persons) {
        if (!person.Get()) continue;
        // A loaded person was built without a subscription and would not age until attached.
        person.Get()->Attach();
        Insert(std::move(person));
    }
    // Without a saved history the current one stays as it is.
    if (savedHistory) {
        _footballWorldState = *savedHistory;
        _footballWorldState.InitializeAfterLoad();
    }
}

void PersonDatabase::LoadFootballWorldState(std::optional<FootballWorldState> state, const Player* user) {
    _footballWorldState = std::move(state).value_or(FootballWorldState());
    _footballWorldState.InitializeAfterLoad();
    RegisterExistingPlayersInFootballWorld(user);
}

void PersonDatabase::RegisterExistingPlayersInFootballWorld(const Player* user) {
    // The user is registered separately because the registry need not contain him.
    if (user) _footballWorldState.RegisterOrUpdateFootballer(*user, true);
    for (const Player* player : GetPlayers()) {
        _footballWorldState.RegisterOrUpdateFootballer(*player, user && player->GetPersonID() == user->GetPersonID());
    }
}

void PersonDatabase::DeteriorateRelations() {
    // Draws -1, 0 or 1 for each person.
    for (const SavedPerson& person : _persons) person.Get()->ImproveRelationship(Random::Range(-1, 2));
}

void PersonDatabase::ImpactOnManagerRelationship(float rating) {
    const Player* user = FindUserPlayer();
    Manager* manager = user ? GetManagerFromClub(user->GetCurrentClubID()) : nullptr;
    if (!manager) return;

    const int clubRating = ICareerQueries::Find()->GetClubRatingById(user->GetCurrentClubID());
    const auto clubLead = static_cast<float>(clubRating - user->GetPlayerStats().GetAverageRating());
    // A club rated 80 with a user rated 60 leads by 20, which raises the bar by 4 * 0.2 = 0.8. A
    // user better than his club gets no raise, as the lead is clamped at 0.
    manager->ImproveRelationship(JudgeMatch(rating, kMaxRaisedBar * Clamp01(clubLead / kLeadForMaxBar)));
}

void PersonDatabase::RetirePlayers() {
    const auto retires = [this](const SavedPerson& each) {
        return each.player && each.player->GetAge() >= _settings.retirementAge;
    };
    for (const SavedPerson& person : _persons) {
        // Must come before the erasure, which may destroy the player.
        if (retires(person)) person.player->Reset();
    }
    std::erase_if(_persons, retires);
    // Until this has run, the indexes still point at the retired.
    RebuildIndexes();
}

Routine PersonDatabase::RenewPlayersAfterAgeing() {
    // People age in their own handlers of the same signal. Waiting a frame lets those finish,
    // whatever order the handlers run in.
    co_await NextFrame();
    RetirePlayers();
    GenerateSeasonPlayers();
}

void PersonDatabase::Insert(SavedPerson person) {
    const auto namesake = _personsById.find(person.Get()->GetPersonID());
    if (namesake == _personsById.end()) {
        // The indexes point at the person, not at this element, so they survive when the vector
        // grows.
        Index(_persons.emplace_back(std::move(person)));
    } else if (Person* replaced = namesake->second; replaced != person.Get()) {
        // The newcomer takes over the old one's place in the order. Adding the very same object
        // again does nothing.
        replaced->Reset();
        *std::ranges::find(_persons, replaced, &SavedPerson::Get) = std::move(person);
        RebuildIndexes();
    }
}

void PersonDatabase::Index(const SavedPerson& person) {
    const int id = person.Get()->GetPersonID();
    _personsById[id] = person.Get();
    _highestPersonID = std::max(_highestPersonID, id);
    if (person.player) {
        _playersByClub[person.player->GetCurrentClubID()].push_back(person.player.get());
    } else {
        _managers.push_back(person.manager.get());
    }
}

void PersonDatabase::RebuildIndexes() {
    _personsById.clear();
    _playersByClub.clear();
    _managers.clear();
    // An empty registry therefore hands out ids from 1, unless the history holds higher ones.
    _highestPersonID = Person::kUserID;
    for (const SavedPerson& person : _persons) Index(person);
}

void PersonDatabase::RemoveEveryone() {
    for (const SavedPerson& person : _persons) person.Get()->Reset();
    _persons.clear();
    RebuildIndexes();
}

const std::vector<Player*>& PersonDatabase::GetClubPlayers(int clubID) const {
    // Lets an unknown club return a reference too, without adding an entry to the index.
    static const std::vector<Player*> kNobody;
    const auto found = _playersByClub.find(clubID);
    return found == _playersByClub.end() ? kNobody : found->second;
}

}  // namespace pitchmoor
