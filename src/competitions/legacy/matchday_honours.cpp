/*
 * Decides whether a match that has just ended brings the user's club an honour, then records and
 * announces it. HonourUsersClub collects the user, club and career, and gives up quietly if one is
 * missing. It wraps them in an Occasion, which writes trophies and titles to the career and passes
 * translated headlines to Celebration. A won final and the last league game are tested separately.
 */
#include "competitions/legacy/matchday_honours.h"

#include <algorithm>

#include <fmt/core.h>

#include "competitions/legacy/matchday.h"
#include "competitions/season_end/trophy_holder.h"
#include "engine/core/scene.h"
#include "engine/text/localization.h"
#include "shell/celebration.h"
#include "world/career_queries.h"
#include "world/extensions.h"
#include "world/legacy/club_database.h"
#include "world/legacy/nation_database.h"
#include "world/people/player.h"

namespace pitchmoor {
namespace {

constexpr int kGamesInLeagueSeason = 38;

/// A match of the user's club that has just ended.
class Occasion {
public:
    Occasion(const Matchday& matchday, const Club& club, const Player& user, ITrophyHolder& career)
        : _matchday(matchday), _club(club), _user(user), _career(career) {}

    bool IsWon() const {
        const auto [home, away] = _matchday.GetMatchScore();
        // The score is ordered home, away, so the club's side has to be known first. A level score
        // is a win for neither.
        return _matchday.TeamIsHomeTeam(_club.GetClubID()) ? home > away : away > home;
    }

    void ShowTrophyWinCelebration() const {
        if (_matchday.GetCompetition() == CompetitionType::International) {
            // The matchday knows only the kind of competition, so which international cup it was
            // comes from the club. Kinds other than the two handled here bring nothing.
            const InternationalCompetition competition = _club.GetInternationalCompetition();
            Print("internationalcup", Extensions::ToCompString(competition));
            CurrentSeason().AddInternationalTrophy();
            AddTrophy(competition);
        } else if (_matchday.GetCompetition() == CompetitionType::Cup) {
            Print("cupwin");
            CurrentSeason().AddCupTitle();
            AddTrophy();
        }
    }

    void ShowLeagueOutcome() const {
        const TableClubs table = ClubDatabase::Instance->GetClubsFromSameLeague(_club, /*ordered=*/true);
        // The search compares addresses, so the table has to hold this very Club object. Index 0
        // is position 1.
        const int position = static_cast<int>(std::ranges::find(table, &_club) - table.begin()) + 1;
        if (position == 1) {
            Print("champions");
            AddTrophy();
            CurrentSeason().AddLeagueTitle();
        } else if (const Nation* nation = NationDatabase::Instance->FindNation(_club.GetNationID())) {
            PrintZone(*nation, position);
        }
    }

private:
    void PrintZone(const Nation& nation, int position) const {
        const int level = _club.GetLeagueLevel();
        const PositionSpot spot = nation.GetPositionSpot(level, position, CompetitionType::League);
        // Wrapped in a lambda so that the spot is turned into a competition only for the three
        // continental cases.
        const auto competition = [spot] { return Extensions::ToCompString(GetCompetitionOf(spot)); };
        switch (spot) {
            case PositionSpot::ChampionsLeague: return Print("championsleague", competition());
            case PositionSpot::EuropaLeague: return Print("europaleague", competition());
            case PositionSpot::ConferenceLeague: return Print("conferenceleague", competition());
            // Level 1 is the top, so promotion from level 2 names the league at level 1, and
            // relegation the one at level 3.
            case PositionSpot::Promotion: return Print("promotion", nation.GetLeagueName(level - 1));
            case PositionSpot::Relegation:
                return Print("relegation", nation.GetLeagueName(level + 1), NewsType::relegation);
            // Positions without a listed spot, such as mid-table, get no headline.
            default: return;
        }
    }

    void Print(std::string_view story, const std::string& competition = {}, NewsType kind = NewsType::trophy) const {
        // Only the headline depends on Celebration; the callers record trophies and titles without
        // it too.
        if (!Celebration::Instance) return;
        const auto [home, away] = _matchday.GetMatchScore();
        // Builds one key per part: "cupwin" looks up newspaper_cupwin_title and
        // newspaper_cupwin_subtitle. The score keeps home first even if the user's club was away,
        // so an away win may read 0-2.
        const auto words = [&, score = fmt::format("{}-{}", home, away)](std::string_view part) {
            return Localization::Translate(fmt::format("newspaper_{}_{}", story, part),
                                           EscapeValues({{"SCORE", score},
                                                         {"COMPETITION", competition},
                                                         {"CLUB", _club.GetClubName()},
                                                         {"LASTNAME", _user.GetLastName()}}));
        };
        Celebration::Instance->ShowCelebration(kind, words("title"), words("subtitle"));
    }

    void AddTrophy(InternationalCompetition competition = InternationalCompetition::None) const {
        _career.AddTrophy(Trophy(_club.GetClubID(), PlayerSeason::GetCurrentLeagueTier(), _matchday.GetCompetition(),
                                 competition, PersonalPrize::None));
    }

    // Titles go to the latest season, so the career must already have at least one.
    PlayerSeason& CurrentSeason() const { return _career.GetSeasons().back(); }

    // All four are references, so an Occasion must not outlive the call that creates it.
    const Matchday& _matchday;
    const Club& _club;
    const Player& _user;
    ITrophyHolder& _career;
};

}  // namespace

void HonourUsersClub(const Matchday& matchday) {
    const Player* user = FindUserPlayer();
    if (!user || !matchday.Involves(user->GetCurrentClubID())) return;
    Club* club = ClubDatabase::Instance->FindClub(user->GetCurrentClubID());
    auto* career = Scene::Find<ITrophyHolder>();
    if (!club || !career) return;

    const Occasion occasion(matchday, *club, *user, *career);
    if (matchday.IsFinal() && occasion.IsWon()) occasion.ShowTrophyWinCelebration();
    // Equality ties the outcome to the game that brings the count to 38. EndMatch raises
    // OnMatchdayPlayed before coming here, so a listener's update to the count is already visible.
    if (matchday.GetCompetition() == CompetitionType::League &&
        club->GetCurrentSeason().GetGamesPlayed() == kGamesInLeagueSeason) {
        occasion.ShowLeagueOutcome();
    }
}

}  // namespace pitchmoor
