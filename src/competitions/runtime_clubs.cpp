/*
 * Looks up authored definitions in the schedule engine's database and builds shared Club records
 * from them on first request. Definition lookups go through the engine's instance and answer with
 * null, an empty string or -1 when the engine or the entry is missing. Club and national-team
 * records sit in two caches filled by one helper, so repeated requests for an id share one object
 * until the caches are cleared. A club record also takes its league tier and continental
 * competition from the engine, as they stand when it is built.
 */
#include "competitions/runtime_clubs.h"

#include "competitions/continental_competition.h"
#include "competitions/schedule_generator_v2.h"
#include "world/club.h"
#include "world/people/player.h"
#include "world/reference/club_definition.h"
#include "world/reference/nation_definition.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

constexpr int kNone = -1;

int NationIdOf(const ClubDefinitionSO* club) {
    return club && club->GetNation() ? club->GetNation()->GetNationId() : kNone;
}

std::shared_ptr<Club> BuildClub(int clubId) {
    if (clubId < 0) {
        // A negative id gets a placeholder record that needs neither the engine nor the database,
        // so callers can show a player without a club like any other.
        return std::make_shared<Club>(kNone, "No club", "-", KitStyle::plain, kMinClubRating, kNone, kNone,
                                      Color::White(), Color::White(), InternationalCompetition::None);
    }
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(clubId);
    if (!club) return nullptr;
    // The engine's instance needs no check here: a definition was found, and the database is
    // reached only through that instance.
    return std::make_shared<Club>(
        clubId, club->GetClubName(), club->GetAbbreviation(), club->GetKitStyle(), club->GetRating(), NationIdOf(club),
        ScheduleGeneratorV2::Instance->GetRuntimeLeagueTierForClub(club), club->GetPrimaryColor(),
        club->GetSecondaryColor(), RuntimeClubs::InferInternationalCompetition(clubId));
}

std::shared_ptr<Club> BuildNationalTeam(int nationId) {
    const ClubDefinitionSO* team = RuntimeClubs::GetNationalTeamDefinitionByNationId(nationId);
    if (!team) return nullptr;
    return std::make_shared<Club>(team->GetClubId(), team->GetClubName(), team->GetAbbreviation(),
                                  team->GetPrimaryColor(), team->GetSecondaryColor(), team->GetKitStyle(),
                                  team->GetRating(), team->GetNation()->GetContinent());
}

// A failed build is not cached, so an unknown id gives null now and is looked up afresh next time.
// Negative ids are cached under their own numbers: -1 and -2 yield two separate placeholder
// objects.
template <class Cache>
std::shared_ptr<Club> FindOrBuild(Cache& cache, int id, std::shared_ptr<Club> (*build)(int)) {
    if (const auto cached = cache.find(id); cached != cache.end()) return cached->second;
    std::shared_ptr<Club> club = build(id);
    if (club) cache.emplace(id, club);
    return club;
}

}  // namespace

const TournamentDatabaseSO* RuntimeClubs::GetTournamentDatabase() {
    return ScheduleGeneratorV2::Instance ? ScheduleGeneratorV2::Instance->GetDatabase() : nullptr;
}

const ClubDefinitionSO* RuntimeClubs::GetClubDefinitionById(int clubId) {
    const TournamentDatabaseSO* database = GetTournamentDatabase();
    return database ? database->GetClubById(clubId) : nullptr;
}

const NationDefinitionSO* RuntimeClubs::GetNationDefinitionById(int nationId) {
    const TournamentDatabaseSO* database = GetTournamentDatabase();
    return database ? database->GetNationById(nationId) : nullptr;
}

const ClubDefinitionSO* RuntimeClubs::GetNationalTeamDefinitionByNationId(int nationId) {
    const TournamentDatabaseSO* database = GetTournamentDatabase();
    return database ? database->GetNationalTeamForNationId(nationId) : nullptr;
}

std::string RuntimeClubs::GetNationFlagById(int nationId) {
    const NationDefinitionSO* nation = GetNationDefinitionById(nationId);
    return nation ? nation->GetFlag() : std::string();
}

std::string RuntimeClubs::GetClubNameById(int clubId) {
    const ClubDefinitionSO* club = GetClubDefinitionById(clubId);
    return club ? club->GetClubName() : std::string();
}

int RuntimeClubs::GetClubNationIdById(int clubId) {
    return NationIdOf(GetClubDefinitionById(clubId));
}

std::shared_ptr<Club> RuntimeClubs::GetCompatibilityClub(int clubId) {
    return FindOrBuild(_compatibilityClubs, clubId, BuildClub);
}

// The key is the nation's id, not the team's club id. The separate map keeps nation 5 from being
// mistaken for club 5.
std::shared_ptr<Club> RuntimeClubs::GetCompatibilityNationalTeam(int nationId) {
    return FindOrBuild(_compatibilityNationalTeams, nationId, BuildNationalTeam);
}

std::shared_ptr<Club> RuntimeClubs::GetPlayingTeam(const Player& player, bool international) {
    return international ? GetCompatibilityNationalTeam(player.GetNationalityID())
                         : GetCompatibilityClub(player.GetCurrentClubID());
}

// Asking for a rating also builds and caches the record. A negative id reads the placeholder,
// built with kMinClubRating, while an unknown id gives kDefaultClubRating.
int RuntimeClubs::GetClubRatingById(int clubId) {
    const std::shared_ptr<Club> club = GetCompatibilityClub(clubId);
    return club ? club->GetRating() : kDefaultClubRating;
}

// Only the caches let go of the records. One still held elsewhere lives on with its old values,
// while the next lookup builds a different object.
void RuntimeClubs::ClearCompatibilityClubCache() {
    _compatibilityClubs.clear();
    _compatibilityNationalTeams.clear();
}

// The first continental club tournament that maps to a known competition decides; those that map
// to None are passed over. It reads the season and not the cache, so BuildClub can call it while
// the record is still being made.
InternationalCompetition RuntimeClubs::InferInternationalCompetition(int clubId) {
    const ScheduleGeneratorV2* engine = ScheduleGeneratorV2::Instance;
    if (!engine || !engine->GetCurrentSeasonSchedule()) return InternationalCompetition::None;
    for (const TournamentScheduleState* tournament : engine->GetCurrentSeasonSchedule()->GetTournamentsOfClub(clubId)) {
        if (tournament->GetScope() != TournamentScope::ContinentalClub) continue;
        const InternationalCompetition competition =
            GetInternationalCompetitionForTournament(tournament->GetTournamentId(), tournament->GetDisplayName());
        if (competition != InternationalCompetition::None) return competition;
    }
    return InternationalCompetition::None;
}

int GetRuntimeClubRating(const ClubDefinitionSO& club) {
    RuntimeClubs* clubs = RuntimeClubs::Instance;
    const std::shared_ptr<Club> record = clubs ? clubs->GetCompatibilityClub(club.GetClubId()) : nullptr;
    return record ? record->GetRating() : club.GetRating();
}

}  // namespace pitchmoor
