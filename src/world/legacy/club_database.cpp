/*
 * Loads clubs from a table file into a map by id and keeps pointers to them in table order, from
 * which the club lists are filtered. Loading runs at once or as a routine that pauses between
 * batches; both ways clear the old clubs, see that nations are loaded and announce success through
 * `OnClubsLoaded`. At the end of a season the leagues are ranked, positions become continental
 * places, promotions and relegations, and the same signal makes the nations recount their places.
 */
#include "world/legacy/club_database.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/fields.h"
#include "engine/math/scalar.h"
#include "engine/text/formats.h"
#include "shell/loading_display.h"
#include "world/clock_events.h"
#include "world/legacy/nation_database.h"
#include "world/legacy/table_file.h"

namespace pitchmoor {
namespace {

// Column indexes counted from 0; their order has to match the table file.
enum Column { kId, kName, kAbbreviation, kPrimary, kSecondary, kKitStyle, kRating, kNation, kLevel, kCompetition };

constexpr int kNoClub = -1;
constexpr int kClubsPerBatch = 50;
constexpr float kBatchPause = 0.015f;

// Includes inactive objects, since the screen may still be hidden when it has to be shown.
ILoadingDisplay* FindLoadingScreen() {
    return Scene::Find<ILoadingDisplay>(Inactive::Include);
}

void ShowPercentage(int percentage) {
    if (auto* screen = FindLoadingScreen()) screen->SetPercentage(percentage);
}

// Sorts by name first and then, stably, by merit, so clubs level on all three numbers stay in name
// order. The tuple compares from left to right: 70 points with a difference of +5 rank above 69
// points with +40.
TableClubs Ranked(TableClubs clubs, const std::function<const SeasonResult&(Club&)>& resultOf) {
    const auto merit = [&](Club* club) {
        const SeasonResult& result = resultOf(*club);
        return std::tuple(result.GetPoints(), result.GetGoalDifference(), result.GetGoalsScored());
    };
    std::ranges::stable_sort(clubs, NameLess, &Club::GetClubName);
    std::ranges::stable_sort(clubs, std::greater(), merit);
    return clubs;
}

}  // namespace

void ClubDatabase::OnCreate() {
    Listen(ClockEvents::OnSeasonEnded, this, &ClubDatabase::TimeController_OnSeasonEnded);
}

void ClubDatabase::InitializeClubDatabase() {
    BeginLoading();
    for (const TableRow& row : ReadTableRows(_clubDatabaseFile)) AddClub(row);
    OnClubsLoaded.Raise();
}

Routine ClubDatabase::InitializeClubsCoroutine() {
    const std::vector<TableRow> lines = ReadTableLines(_clubDatabaseFile);
    // The lower bound of 1 avoids a division by zero for a table of one line.
    const float lastLine = std::max(static_cast<float>(lines.size()) - 1, 1.0f);
    try {
        // Inside the `try` because it may load the nations, whose table can raise `DataError` too.
        BeginLoading();
        for (const TableRow& line : lines) {
            if (line.IsBlank()) continue;
            const int id = AddClub(line);
            // Batches go by id, not by rows read. In a table of 401 lines, id 100 shows 100 / 400
            // * 100 = 25 percent and then pauses.
            if (id % kClubsPerBatch != 0) continue;
            ShowPercentage(FloorToInt(static_cast<float>(id) / lastLine * 100));
            co_await Seconds(kBatchPause);
        }
    } catch (const DataError& error) {
        Log::Error("ClubDatabase: {}", error.what());
        // Removes the clubs added before the bad row. The routine then ends normally without a
        // signal, so the loading screen is still hidden by its caller.
        Clear();
        co_return;
    }

    // Added after the table rows, so it comes last in table order, and before the signal, so
    // listeners can already find it. Its nation and league level of -1 keep it out of the real
    // leagues.
    const auto placeholder = CLUBS.try_emplace(kNoClub, kNoClub, "No club", "---", KitStyle::plain, /*teamRating=*/0,
                                               /*nationID=*/-1, /*leagueLevel=*/-1, Color::White(), Color::White(),
                                               InternationalCompetition::None);
    _tableOrder.push_back(&placeholder.first->second);
    OnClubsLoaded.Raise();
    ShowPercentage(100);
}

void ClubDatabase::ShowClubLoadingScreen() {
    // Ends a load that is still under way, so two routines never fill the map together. What the
    // stopped one left behind is cleared when the new one begins.
    _loading.Stop();
    _loading = StartRoutine(LoadBehindLoadingScreen());
}

Routine ClubDatabase::LoadBehindLoadingScreen() {
    if (auto* screen = FindLoadingScreen()) screen->SetShown(true);
    co_await InitializeClubsCoroutine();
    // Looked up again rather than kept from above, because the screen may have gone while the load
    // was waiting.
    if (auto* screen = FindLoadingScreen()) screen->SetShown(false);
}

void ClubDatabase::BeginLoading() {
    Clear();
    // Those who hear of the clubs need the nations.
    NationDatabase* nations = NationDatabase::Instance;
    // Nations that are already loaded are kept as they are, so reloading the clubs does not read
    // their table again.
    if (nations && nations->GetNations().empty()) nations->InitializeNationDatabase();
}

int ClubDatabase::AddClub(const TableRow& row) {
    const int id = row.GetNumber(kId);
    const auto [entry, isNew] =
        CLUBS.try_emplace(id, id, row.GetText(kName), row.GetText(kAbbreviation), GetKitStyle(row.GetText(kKitStyle)),
                          row.GetNumber(kRating), row.GetNumber(kNation), row.GetNumber(kLevel), row.GetColor(kPrimary),
                          row.GetColor(kSecondary), row.GetCompetition(kCompetition));
    // `try_emplace` leaves the first club with this id untouched, so a repeated row does not
    // replace it.
    if (!isNew) row.Refuse("repeats an id");
    // Map entries do not move when others are added, so this pointer lasts until the map is
    // cleared.
    _tableOrder.push_back(&entry->second);
    return id;
}

// Both containers must be emptied together, since the list points into the map. Any `TableClubs`
// handed out before is invalid from here on.
void ClubDatabase::Clear() {
    _tableOrder.clear();
    CLUBS.clear();
}

void ClubDatabase::LoadData(const std::vector<ClubSaveWrapper>& savedClubs) {
    for (const ClubSaveWrapper& saved : savedClubs) {
        // Saved data goes onto clubs that the table has already created; ids the table no longer
        // has are skipped.
        if (Club* club = FindClub(saved.ClubID)) club->LoadData(saved);
    }
}

Club* ClubDatabase::FindClub(int clubID) {
    const auto entry = CLUBS.find(clubID);
    return entry != CLUBS.end() ? &entry->second : nullptr;
}

std::optional<int> ClubDatabase::FindClubRating(int clubId) const {
    const auto entry = CLUBS.find(clubId);
    return entry != CLUBS.end() ? std::optional(entry->second.GetRating()) : std::nullopt;
}

TableClubs ClubDatabase::Select(const std::function<bool(Club&)>& test) const {
    TableClubs clubs;
    std::ranges::copy_if(_tableOrder, std::back_inserter(clubs), [&](Club* club) { return test(*club); });
    return clubs;
}

TableClubs ClubDatabase::GetClubsOfNation(int nationID) const {
    return Select([=](Club& club) { return club.GetNationID() == nationID; });
}

TableClubs ClubDatabase::GetClubsOfLeague(int nationID, int leagueLevel) const {
    return Select([=](Club& club) { return club.GetNationID() == nationID && club.GetLeagueLevel() == leagueLevel; });
}

TableClubs ClubDatabase::GetClubsInInternationalCompetition(InternationalCompetition competition) const {
    return Select([=](Club& club) { return club.GetInternationalCompetition() == competition; });
}

TableClubs ClubDatabase::GetClubsStillInCup(int nationID) const {
    return Select(
        [=](Club& club) { return club.GetNationID() == nationID && club.GetCupSeason().GetTournamentStatus(); });
}

TableClubs ClubDatabase::GetClubsFromSameLeague(const Club& club, bool ordered) const {
    const TableClubs league = GetClubsOfLeague(club.GetNationID(), club.GetLeagueLevel());
    return ordered ? Ranked(league, &Club::GetCurrentSeason) : league;
}

TableClubs ClubDatabase::GetClubsFromSameGroup(Club& club, bool ordered) const {
    const InternationalSeason* own = club.GetCurrentInternationalSeason();
    // Without an international season of its own, the club gets an empty list. Otherwise the list
    // includes the club itself.
    const TableClubs group = Select([&](Club& other) {
        const InternationalSeason* season = other.GetCurrentInternationalSeason();
        return own && season && other.GetInternationalCompetition() == club.GetInternationalCompetition() &&
               season->GetGroup() == own->GetGroup();
    });
    // The selection above admits only clubs with a season, so the pointer needs no test here. The
    // written return type matters: a deduced one would return a copy and leave `Ranked` with a
    // dangling reference.
    const auto groupResult = [](Club& member) -> const SeasonResult& {
        return member.GetCurrentInternationalSeason()->GetSeasonResult();
    };
    return ordered ? Ranked(group, groupResult) : group;
}

TableClubs ClubDatabase::GetClubsFromSameGroup(int clubID, bool ordered) {
    Club* club = FindClub(clubID);
    return club ? GetClubsFromSameGroup(*club, ordered) : TableClubs();
}

void ClubDatabase::TimeController_OnSeasonEnded(bool canSave) {
    Club* firstClub = FindClub(0);
    // Club 0 stands for the whole table. If it is missing, that counts as no game played, so the
    // season is handled only when `canSave` is set.
    const bool playedNoGame = !firstClub || firstClub->GetCurrentSeason().GetGamesPlayed() == 0;
    Log::Info("ClubDatabase: Club 0 played no game this season: {}", playedNoGame);
    if (!canSave && playedNoGame) return;

    const auto* schedule = Scene::Find<ITableSchedule>();
    if (!schedule || !schedule->IsFirstMatchPlayed()) return;
    for (const Nation& nation : NationDatabase::Instance->GetNations()) {
        // Passes over the placeholder nation, which has no leagues.
        if (!nation.GetLeagues().empty()) HandleFinalPositions(nation);
    }
    OnClubsLoaded.Raise();
}

void ClubDatabase::HandleFinalPositions(const Nation& nation) {
    for (int level = 0; level < std::ssize(nation.GetLeagues()); ++level) {
        int position = 0;
        // `Ranked` returns its own list, so promoting or relegating a club does not disturb the
        // loop over this level.
        for (Club* club : Ranked(GetClubsOfLeague(nation.GetNationID(), level), &Club::GetCurrentSeason)) {
            const PositionSpot spot = nation.GetPositionSpot(level, ++position, CompetitionType::League);
            // Set for each ranked club, so one that finishes outside the continental zones loses
            // last season's place.
            club->SetInternationalCompetition(GetCompetitionOf(spot));
            if (spot == PositionSpot::Promotion) club->Promote();
            if (spot == PositionSpot::Relegation) club->Relegate();
        }
    }
    // Waits until all levels have been ranked, because the ranking reads the current season.
    for (Club* club : GetClubsOfNation(nation.GetNationID())) club->ResetForNewSeason();
}

}  // namespace pitchmoor
