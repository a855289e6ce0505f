/*
 * Ranks the user among generated legends by goal contributions. The legends are kept in _players
 * and written to the save, and a list that is too short is filled up before it is used. The user's
 * own entry is not stored with them: SetData works it out from his seasons each time, merges it
 * into the list to be shown and repeats it in the footer.
 */
#include "ui/player/goat_rankings.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "career/game_manager.h"
#include "career/save/save_data.h"
#include "engine/core/random.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "shell/kit/page.h"
#include "world/club_widgets.h"
#include "world/local_names.h"
#include "world/people/person_database.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

using namespace Theme;

namespace {

/// Both ends included.
struct IntRange {
    int min;
    int max;
};

constexpr IntRange kGoalsRange{300, 900};
constexpr IntRange kAssistsRange{100, 500};
constexpr IntRange kClubsRange{1, 14};

constexpr float kWeakRating = 50;
constexpr float kRatingSpan = 40;
constexpr float kBaseWeight = 0.02f;

constexpr float kRankWidth = 56;
constexpr float kFigureWidth = 96;
constexpr float kTotalWidth = 132;

// Random::Range leaves out its upper end for whole numbers, hence the added 1: {1, 14} becomes
// Range(1, 15), which can give 14.
int RandomInclusive(IntRange range) {
    return Random::Range(range.min, range.max + 1);
}

// Gives the weight of a nation in the draw. Ratings from 50 to 90 are mapped to 0 to 1 and cubed,
// which strongly favours the best: 90 gives 1.02, 70 gives 0.125 + 0.02 = 0.145, and 50 or less
// gives 0.02. A nation without a team has strength 0, but the base weight still leaves it a small
// chance.
float GetWeight(const NationDefinitionSO& nation, const TournamentDatabaseSO& database) {
    const ClubDefinitionSO* team = database.GetNationalTeamForNationId(nation.GetNationId());
    const float strength =
        team ? std::clamp((static_cast<float>(team->GetRating()) - kWeakRating) / kRatingSpan, 0.0f, 1.0f) : 0;
    return strength * strength * strength + kBaseWeight;
}

// Draws a point on the sum of the weights and takes off one weight after another until nothing is
// left. With weights 1, 0.5 and 0.02, a draw of 1.2 leaves 0.2 after the first and -0.3 after the
// second, which is chosen. The list must not be empty.
const NationDefinitionSO& GetWeightedNation(const NationList& nations, const TournamentDatabaseSO& database) {
    float total = 0;
    for (const auto* nation : nations) total += GetWeight(*nation, database);

    float left = Random::Range(0.0f, total);
    for (const auto* nation : nations) {
        left -= GetWeight(*nation, database);
        if (left <= 0) return *nation;
    }
    // Reached only if rounding leaves a trace above 0 after the last weight, so the last nation is
    // the right answer.
    return *nations.back();
}

GOATRankingPlayer CreateLegend(int nationId) {
    return {._firstName = PersonDatabase::GetRandomNameFromCountry(nationId, PersonDatabase::kFirstName),
            ._lastName = PersonDatabase::GetRandomNameFromCountry(nationId, PersonDatabase::kLastName),
            ._nationalityId = nationId,
            ._clubsPlayedFor = RandomInclusive(kClubsRange),
            ._goals = RandomInclusive(kGoalsRange),
            ._assists = RandomInclusive(kAssistsRange)};
}

// Sorts from the most contributions down, with goals to settle ties: of two players with 700, the
// one with 500 goals stands above the one with 400. The sort is stable, so the user, who is added
// last, stands below a legend with equal figures.
void KeepBest(std::vector<GOATRankingPlayer>& players) {
    std::ranges::stable_sort(players, std::greater{}, [](const GOATRankingPlayer& player) {
        return std::pair(player.GetGoalContributions(), player._goals);
    });
    // Taking the smaller size keeps resize from padding a short list with blank players.
    players.resize(std::min(players.size(), GOATRankings::GeneratedPlayerCount));
}

Statistics GetEligibleStatistics(const std::vector<PlayerSeason>& seasons) {
    std::vector<Statistics> eligible;
    for (const PlayerSeason& season : seasons) {
        // League games count only in tier 0, while the cup, international and national team
        // figures below count whatever the tier.
        if (season.GetLeagueTier() == 0) eligible.push_back(season.GetLeagueStats());
        eligible.insert(eligible.end(), {season.GetCupStats(), season.GetInternationalCompetitionStats(),
                                         season.GetNationalTeamStatistics()});
    }
    return Statistics(eligible);
}

Element TableLine(Element rank, Element player, Element goals, Element assists, Element total) {
    return Row(std::move(rank).Width(kRankWidth), std::move(player).Grow(), std::move(goals).Width(kFigureWidth),
               std::move(assists).Width(kFigureWidth), std::move(total).Width(kTotalWidth))
        .Gap(kTinyGap)
        .Padding({kGap, kSmallGap});
}

}  // namespace

GOATRankingsPlayerObject::GOATRankingsPlayerObject(Node& node, float corner) : Component(node) {
    constexpr TextStyle figure = kSmall.RightAligned().OneLine();
    Mount(node, TableLine(Label(_ranking, kStrong.In(kMuted).OneLine()),
                          Column(Line(Label(_playerFullName, kStrong.OneLine()),
                                      Icon("person", kAccent, kSmallIcon).Ref(_myPlayerIndicator)),
                                 Line(Flag(_flag, kSmallIcon), Label(_nationalityAndAmountOfClubs, kSmall.OneLine()))),
                          Label(_goals, figure), Label(_assists, figure),
                          Label(_goalContributions, kStrong.RightAligned().OneLine()))
                    .Radius(corner)
                    .Ref(_row));
}

// Fills a row of the list or the footer. An unknown nation leaves the nation's name empty, and the
// row is still shown.
void GOATRankingsPlayerObject::SetPlayer(const std::string& ranking, const GOATRankingPlayer& player) {
    const NationDefinitionSO* nation = RuntimeClubs::GetNationDefinitionById(player._nationalityId);
    _row->background = player._isCurrentPlayer ? kHighlight : Color::Clear();
    _myPlayerIndicator->SetShown(player._isCurrentPlayer);
    _ranking->SetText(ranking);
    _playerFullName->SetPlainText(player.GetFullName());
    ShowFlag(*_flag, nation);
    _nationalityAndAmountOfClubs->SetPlainText(Localization::Translate(
        "goat_nation_and_clubs",
        {{"NATION", nation ? LocalName(*nation) : ""}, Counted("CLUBS", player._clubsPlayedFor)}));
    _goals->SetText(FormatCount(player._goals));
    _assists->SetText(FormatCount(player._assists));
    _goalContributions->SetText(FormatCount(player.GetGoalContributions()));
}

GOATRankings::GOATRankings(Node& root) : Component(root) {
    constexpr TextStyle heading = kLabel.RightAligned().OneLine();
    Page(root, Term("all_time_title"),
         TableCard(TableLine(Stack(), Label(Term("all_time_player"), kLabel), Label(Term("career_goals"), heading),
                             Label(Term("career_assists"), heading), Label(Term("all_time_total"), heading)),
                   _rows.In(Column())),
         Label(Term("all_time_hint"), kSmall.Centered()),
         Footer(Embed<GOATRankingsPlayerObject>(kCorner).Ref(_currentPlayerObject)));
}

void GOATRankings::SetData(const ScreenData&) {
    // This has to be a copy, because GetPlayers returns a reference to the stored legends, and the
    // user's entry and the cut below must not reach them.
    std::vector<GOATRankingPlayer> shown = GetPlayers();
    const auto user = CreateCurrentPlayerRanking();
    if (user) shown.push_back(*user);
    // Cuts the list after the user has joined it. If he is good enough, the lowest legend drops
    // out of view; if not, he is cut himself.
    KeepBest(shown);

    // The dash remains if the user did not make the list.
    std::string usersRank = "-";
    _rows.Clear();
    for (const GOATRankingPlayer& player : shown) {
        // Read before the row is added, so the first row gets 1. Players with equal figures still
        // get different ranks.
        const std::string rank = std::to_string(_rows.size() + 1);
        _rows.Add().SetPlayer(rank, player);
        if (player._isCurrentPlayer) usersRank = rank;
    }
    // The footer shows the user's figures whether or not he has a place in the list.
    if (user) _currentPlayerObject->SetPlayer(usersRank, *user);
}

const std::vector<GOATRankingPlayer>& GOATRankings::GetPlayers() {
    EnsurePlayersGenerated();
    return _players;
}

// Replaces the legends with the saved ones. A list that is empty or too short is filled up at
// once, if the database is available.
void GOATRankings::LoadData(std::vector<GOATRankingPlayer> players) {
    _players = std::move(players);
    EnsurePlayersGenerated();
}

void GOATRankings::WriteTo(SaveData& save) {
    save.GOATRankingPlayers = GetPlayers();
}

void GOATRankings::RestoreFrom(SaveData& save) {
    LoadData(std::move(save.GOATRankingPlayers));
}

void GOATRankings::EnsurePlayersGenerated() {
    const TournamentDatabaseSO* database = RuntimeClubs::GetTournamentDatabase();
    // Without a database nothing is generated, and the next call of GetPlayers tries again.
    if (_players.size() >= GeneratedPlayerCount || !database) return;

    NationList nations = database->GetNations();
    // Nations with a negative ID are kept out of the draw. The removal works on a local list and
    // does not touch the database.
    std::erase_if(nations, [](const auto* nation) { return nation->GetNationId() < 0; });
    // GetWeightedNation needs at least one nation, as it falls back on the last one.
    if (nations.empty()) return;

    // Adds only the missing legends, so those already loaded keep their place in the pool.
    while (_players.size() < GeneratedPlayerCount) {
        _players.push_back(CreateLegend(GetWeightedNation(nations, *database).GetNationId()));
    }
    KeepBest(_players);
}

std::optional<GOATRankingPlayer> GOATRankings::CreateCurrentPlayerRanking() {
    const Player* user = GameManager::Instance->GetMyPlayer();
    if (!user) return std::nullopt;

    const std::vector<PlayerSeason>& seasons = GameManager::Instance->GetSeasons();
    // A set counts a club once however many seasons he spent there, and negative IDs are skipped:
    // clubs 3, 5, 3 and -1 give 2.
    std::set<int> clubs;
    for (const PlayerSeason& season : seasons) {
        if (season.GetClubID() >= 0) clubs.insert(season.GetClubID());
    }
    const Statistics eligible = GetEligibleStatistics(seasons);
    // The number of clubs is raised to at least 1, so a career without a valid club yet does not
    // show 0.
    return GOATRankingPlayer{._firstName = user->GetFirstName(),
                             ._lastName = user->GetLastName(),
                             ._nationalityId = user->GetNationalityID(),
                             ._clubsPlayedFor = std::max(1, static_cast<int>(clubs.size())),
                             ._goals = eligible.GetGoals(),
                             ._assists = eligible.GetAssists(),
                             ._isCurrentPlayer = true};
}

}  // namespace pitchmoor
