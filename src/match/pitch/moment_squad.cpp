/*
 * Gathers the footballers for a moment from the person database, either the club's, sorted by
 * relationship, or a nation's, filled up with newly made ones. The lists hold plain pointers and
 * own nobody.
 */
#include "match/pitch/moment_squad.h"

#include <algorithm>

#include "engine/core/random.h"
#include "world/club.h"
#include "world/people/person_database.h"
#include "world/people/player.h"

namespace pitchmoor {
namespace {

constexpr std::size_t kInternationalSquadSize = 5;

std::shared_ptr<Player> DrawInternational(int nationId, int rating) {
    constexpr int kClubIdStride = 120;
    std::string firstName = PersonDatabase::GetRandomNameFromCountry(nationId, 0);
    std::string lastName = PersonDatabase::GetRandomNameFromCountry(nationId, 1);
    const int age = Random::Range(19, 30);
    const int clubInCountry = Random::Range(0, 6);
    // A stride of 3 and a club of 4 give the id 3 * 120 + 4 = 364.
    const int clubId = kClubIdStride * Random::Range(0, 10) + clubInCountry;
    return std::make_shared<Player>(PersonDatabase::Instance->GetNextPersonID(), std::move(firstName),
                                    std::move(lastName), nationId, age, clubId, Position::Attacker, PlayerStats(rating),
                                    /*maxRelation=*/false);
}

}  // namespace

std::vector<Player*> GetClubTeammates(const Club& club) {
    std::vector<Player*> teammates = PersonDatabase::Instance->GetTeammatesFromClub(club.GetClubID());
    // Being stable, the sort leaves those with equal relationship levels in the order the database
    // gave.
    std::ranges::stable_sort(teammates, std::greater(), &Player::GetRelationshipLevel);
    return teammates;
}

std::vector<Player*> CreateInternationalTeammates(int nationId, const Club& team) {
    std::vector<Player*> squad = PersonDatabase::Instance->GetPlayers();
    std::erase_if(squad, [nationId](const Player* player) { return player->GetNationalityID() != nationId; });
    // Five is a minimum, not a limit: three found means two are made, while seven found all stay.
    // Each new one is added to the database first, and the squad points at what `Add` returns.
    while (squad.size() < kInternationalSquadSize)
        squad.push_back(&PersonDatabase::Instance->Add(DrawInternational(nationId, team.GetRating())));
    return squad;
}

}  // namespace pitchmoor
