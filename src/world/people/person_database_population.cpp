#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/io/resources.h"
#include "engine/text/formats.h"
#include "engine/text/strings.h"
#include "world/career_queries.h"
#include "world/people/person_database.h"
#include "world/reference/tournament_database.h"
#include "world/table_club_ratings.h"

namespace pitchmoor {
namespace {

// The rest of the draws pick from every nation with a valid id, the given one included.
constexpr float kHomeGrownChance = 0.8f;
constexpr int kNewManagerAge = 40;
// Also the order in which a club's positions are filled.
constexpr std::array kGeneratedPositions{Position::Attacker, Position::Midfielder, Position::Defender};

// A generated player's rating
constexpr int kMostBelowClub = 4;
constexpr int kMostAboveClub = 2;
constexpr int kLowestGeneratedRating = 35;

struct RankedClub {
    const ClubDefinitionSO* club;
    int tier;
};

// Best rating first, then the lower tier number, then the name, so that equally rated clubs keep a
// predictable order.
bool RanksHigher(const RankedClub& a, const RankedClub& b) {
    if (a.club->GetRating() != b.club->GetRating()) return a.club->GetRating() > b.club->GetRating();
    if (a.tier != b.tier) return a.tier < b.tier;
    return NameLess(a.club->GetClubName(), b.club->GetClubName());
}

}  // namespace

const TournamentDatabaseSO* PersonDatabase::GetTournamentDatabase() {
    return FindTournamentDatabase();
}

const ClubDefinitionSO* PersonDatabase::GetClubDefinition(int clubId) {
    const auto* database = GetTournamentDatabase();
    return database ? database->GetClubById(clubId) : nullptr;
}

// -1 stands for a missing club as well as for a club without a nation.
int PersonDatabase::GetClubNationId(const ClubDefinitionSO* club) {
    return club && club->GetNation() ? club->GetNation()->GetNationId() : -1;
}

int PersonDatabase::GetRuntimeClubRating(const ClubDefinitionSO* club) {
    if (!club) return kDefaultClubRating;
    const auto* tables = Scene::Find<ITableClubRatings>();
    // The table's rating has priority; the definition's serves for a club that the table lacks.
    return tables ? tables->FindClubRating(club->GetClubId()).value_or(club->GetRating()) : club->GetRating();
}

ClubList PersonDatabase::GetTopRankedClubs() const {
    const auto* database = GetTournamentDatabase();
    if (!database) return {};

    std::vector<RankedClub> ranking;
    for (const auto* club : database->GetClubs()) {
        // Neither national teams nor clubs without a valid id get generated players.
        if (club->GetIsNationalTeam() || club->GetClubId() < 0) continue;
        ranking.push_back({club, database->GetLeagueTierForClub(club)});
    }
    std::ranges::stable_sort(ranking, RanksHigher);

    ClubList top;
    for (const RankedClub& each : ranking) {
        // A world with fewer clubs than the setting simply gives them all.
        if (std::ssize(top) < _settings.initialClubCount) top.push_back(each.club);
    }
    return top;
}

int PersonDatabase::GetRandomNationalityWithBias(int nationID) {
    const auto* database = GetTournamentDatabase();
    NationList candidates = database ? database->GetNations() : NationList();
    std::erase_if(candidates, [](const auto* nation) { return nation->GetNationId() < 0; });
    // Without candidates the given nation comes back unchanged, even if it is -1.
    if (candidates.empty() || Random::Value() < kHomeGrownChance) return nationID;
    return Random::Pick(candidates)->GetNationId();
}

std::string PersonDatabase::GetRandomNameFromCountry(int nationID, int nameIndex) {
    const bool first = nameIndex == kFirstName;
    const auto* database = GetTournamentDatabase();
    TextAsset file;
    if (const auto* nation = database ? database->GetNationById(nationID) : nullptr) {
        file = first ? nation->GetFirstNamesFile() : nation->GetLastNamesFile();
    }
    // The nation's own file comes first. Otherwise the path is built from the id, so last names
    // for nation 12 are sought in "Names/Last names/12.txt".
    if (!file) {
        const auto resource =
            Resources::TryRead(fmt::format("Names/{} names/{}.txt", first ? "First" : "Last", nationID));
        if (resource) file = std::make_shared<std::string>(*resource);
    }
    // `file` may still be null here; the callee then falls back to a fixed name.
    return GetRandomNameFromFile(file, nationID, nameIndex);
}

std::string PersonDatabase::GetRandomNameFromFile(const TextAsset& file, int nationID, int nameIndex) {
    std::vector<std::string> names = file ? Split(*file, '\n') : std::vector<std::string>();
    // Blank lines must go before the draw, or a person could end up without a name.
    std::erase_if(names, IsBlank);
    if (!names.empty()) return Trim(Random::Pick(names));

    const bool first = nameIndex == kFirstName;
    Log::Warning("PersonDatabase: Missing or empty {} names file for nation {}.", first ? "first" : "last", nationID);
    return first ? "Alex" : "Smith";
}

Player& PersonDatabase::CreateGeneratedPlayer(const ClubDefinitionSO& club, int minAge, int maxAge) {
    const int nationality = GetRandomNationalityWithBias(GetClubNationId(&club));
    const int age = Random::Range(minAge, maxAge + 1);
    // Has to be taken before `Add`, which lengthens the club's list and so moves on to the next
    // position.
    const Position position = GetNextGeneratedPosition(club.GetClubId());
    const int rating = GetGeneratedPlayerRating(club);
    const std::string firstName = GetRandomNameFromCountry(nationality, kFirstName);
    const std::string lastName = GetRandomNameFromCountry(nationality, kLastName);
    const PlayerStats stats = PlayerStats::DrawAround(rating);

    // The id is fetched right at the creation because it stays free until `Add` has run; fetching
    // two in advance would give the same one twice.
    Player& player = Add(std::make_shared<Player>(GetNextPersonID(), firstName, lastName, nationality, age,
                                                  club.GetClubId(), position, stats, /*maxRelation=*/false));
    // Puts the player's id into the history, where it still counts after he retires.
    _footballWorldState.RegisterOrUpdateFootballer(player, /*isUserPlayer=*/false);
    return player;
}

Position PersonDatabase::GetNextGeneratedPosition(int clubID) const {
    // The size of the club's list selects the position: an empty club gets an attacker, and one
    // with 4 players a midfielder, since 4 % 3 is 1.
    return kGeneratedPositions[GetClubPlayers(clubID).size() % kGeneratedPositions.size()];
}

int PersonDatabase::GetGeneratedPlayerRating(const ClubDefinitionSO& club) {
    // The upper end is exclusive, hence the + 1. A club rated 80 gets players from 76 to 82; one
    // rated 37 would reach down to 33, which the clamp lifts to 35.
    const int rating = club.GetRating() + Random::Range(-kMostBelowClub, kMostAboveClub + 1);
    return Clamp(rating, kLowestGeneratedRating, PlayerStats::kMaxValue);
}

void PersonDatabase::InitializeNpcPlayersForNewSave() {
    // One player other than the user is enough to skip this, so a repeated call adds nobody.
    if (!HasGeneratedNpcPlayers()) GenerateForTopClubs(_settings.initialPlayersPerTopClub, _settings.initialAgeRange);
}

void PersonDatabase::GenerateSeasonPlayers() {
    GenerateForTopClubs(_settings.playersPerClubPerSeason, _settings.seasonalAgeRange);
}

void PersonDatabase::GenerateForTopClubs(int playersPerClub, PopulationSettings::AgeRange ages) {
    // The ranking is made once, before anyone is created. With the default settings a new career
    // gets at most 200 * 2 = 400 players.
    for (const auto* club : GetTopRankedClubs()) {
        for (int i = 0; i < playersPerClub; ++i) CreateGeneratedPlayer(*club, ages.min, ages.max);
    }
}

void PersonDatabase::EnsureManagerForLoadedSave(int clubID) {
    const auto* club = GetClubDefinition(clubID);
    // An unknown club or one that already has a manager is left alone, so this can be called again
    // without effect.
    if (clubID < 0 || !club || GetManagerFromClub(clubID)) return;
    // `newSave` is true here, so this manager starts at the full relationship of 100.
    CreateManager(clubID, GetRandomNationalityWithBias(GetClubNationId(club)), /*newSave=*/true,
                  /*isNationalTeamManager=*/false);
}

void PersonDatabase::EnsureNationalTeamManager(int nationID, bool newSave) {
    const auto* database = GetTournamentDatabase();
    const auto* team = database ? database->GetNationalTeamForNationId(nationID) : nullptr;
    if (nationID < 0 || !team || GetNationalTeamManager(nationID)) return;
    // The nation serves as his nationality too, and the team's club id supplies the rating for his
    // first relationship.
    CreateManager(team->GetClubId(), nationID, newSave, /*isNationalTeamManager=*/true);
}

void PersonDatabase::CreateManager(int clubID, int nationality, bool newSave, bool isNationalTeamManager) {
    const std::string firstName = GetRandomNameFromCountry(nationality, kFirstName);
    const std::string lastName = GetRandomNameFromCountry(nationality, kLastName);
    // The nation id is kept for national teams only; a club's manager gets -1, whatever his
    // nationality.
    Add(std::make_shared<Manager>(clubID, GetNextPersonID(), firstName, lastName, nationality, kNewManagerAge, newSave,
                                  isNationalTeamManager, isNationalTeamManager ? nationality : -1));
}

void PersonDatabase::EnsureNpcPlayersForLoadedSave() {
    const Player* user = FindUserPlayer();
    // The steps below start from the user's club and nation, so he has to be loaded by now.
    if (!user) return;
    EnsureManagerForLoadedSave(user->GetCurrentClubID());
    EnsureNationalTeamManager(user->GetNationalityID(), /*newSave=*/false);
    // Covers a user's club outside the top ranking as well, and with a higher minimum than the
    // loop below applies.
    EnsureUserClubTeammates(*user);
    for (const auto* club : GetTopRankedClubs()) {
        // The user is left out of the count, so his club needs the full number of others.
        EnsureMinimumPlayersForClub(*club, _settings.initialPlayersPerTopClub, user->GetPersonID());
    }
}

void PersonDatabase::EnsureUserClubTeammates(const Player& user) {
    const auto* club = GetClubDefinition(user.GetCurrentClubID());
    if (user.GetCurrentClubID() < 0 || !club) return;
    EnsureMinimumPlayersForClub(*club, _settings.minimumUserTeamTeammates, user.GetPersonID());
}

void PersonDatabase::EnsureMinimumPlayersForClub(const ClubDefinitionSO& club, int minimumCount, int excludedPersonID) {
    const auto counts = [&](const Player* player) { return player->GetPersonID() != excludedPersonID; };
    // Counted once, then raised by one for each player created. With a minimum of 3, a club
    // holding the user and one other starts at 1 and gets two more; a club with enough players
    // gets none.
    for (auto count = std::ranges::count_if(GetClubPlayers(club.GetClubId()), counts); count < minimumCount; ++count) {
        CreateGeneratedPlayer(club, _settings.initialAgeRange.min, _settings.initialAgeRange.max);
    }
}

}  // namespace pitchmoor
