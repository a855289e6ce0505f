/*
 * Checks what a finished season leads to: league moves, places in other tournaments, trophies and
 * news. Each test sets rules on the shared leagues and cups, writes results through the played
 * world, and compares the resulting context, log lines, career or news queue. Rules point at their
 * target tournaments, which the world owns for the length of the test. Previews are used where
 * outcomes alone matter, and the season's end where trophies and news should follow.
 */
#include <gmock/gmock.h>

#include "competitions/season_end/qualification_allocation.h"
#include "competitions/season_end/same_season_qualification.h"
#include "competitions/season_end/winners_log.h"
#include "engine/graphics/rich_text.h"
#include "engine/text/localization.h"
#include "played_world.h"
#include "shell/celebration.h"

namespace pitchmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = LeaguePositionOutcomeType;
using Result = TournamentOutcomeType;
using Scope = TournamentScope;

/// Clubs 0 to 3 play in the top league and 4 to 7 in the lower one.
class SeasonOutcomesTest : public PlayedWorldTest {
protected:
    // The -1 stands where a rule for a league move has its target tier; such a place leads to a
    // tournament instead.
    static LeaguePositionRule Places(int start, int end, const TournamentDefinitionSO& target) {
        return {"", start, end, Outcome::DirectTournamentQualification, -1, &target};
    }
    static TournamentResultRule Place(int position, const TournamentDefinitionSO& target,
                                      Result type = Result::QualifyForTournament) {
        return {"Entry", position, type, -1, &target};
    }

    static Ids Members(const SeasonOutcomePreviewContext& context, const LeagueTournamentDefinitionSO& league) {
        // The league must have an entry in the context, since the lookup's result is dereferenced
        // unchecked. The order of the list is kept, so tests check it too.
        return GetClubIds(*FindForLeague(context.NextSeasonLeagueClubs, &league));
    }
    static std::vector<std::string> Qualifiers(const SeasonOutcomePreviewContext& context) {
        std::vector<std::string> lines;
        for (const auto& line : context.TournamentQualificationPreview) {
            lines.push_back(line._tournamentName + ": " + line._clubName + ", " + line._reason);
        }
        return lines;
    }
    std::vector<std::string> Headlines() const {
        std::vector<std::string> titles;
        for (const auto& item : news.GetPending()) titles.push_back(item.title);
        return titles;
    }

    // The order of these two members gives the clubs their ids: 0 to 3 here and 4 to 7 in the
    // lower league.
    LeagueTournamentDefinitionSO& top = world.League("Top", nation, 0, {80, 75, 70, 65});
    LeagueTournamentDefinitionSO& lower = world.League("Lower", nation, 1, {60, 55, 50, 45});
    KnockoutTournamentDefinitionSO& cup = world.Cup("Cup", nation, {});
    // At 90 against 80, a place here outranks one in the cup below when a club could have both.
    KnockoutTournamentDefinitionSO& champions = Knockout("Champions", Scope::ContinentalClub, 90);
    KnockoutTournamentDefinitionSO& europa = Knockout("Europa", Scope::ContinentalClub, 80);
};

TEST_F(SeasonOutcomesTest, ClubsMoveByTableAndByPlayoffFromThisSeasonsLeagues) {
    // Clubs 3 and 4 have swapped leagues compared with the definitions, so the moves must start
    // from these lists.
    leagueClubs["Top"] = {top._clubs[0], top._clubs[1], top._clubs[2], lower._clubs[0]};
    leagueClubs["Lower"] = {top._clubs[3], lower._clubs[1], lower._clubs[2], lower._clubs[3]};
    top._positionRules = {{"Down", 3, 4, Outcome::DirectRelegation, 1}};
    // No league of tier 2 exists, so the second rule has nowhere to send its club.
    lower._positionRules = {{"", 1, 1, Outcome::DirectPromotion, 0}, {"", 4, 4, Outcome::DirectRelegation, 2}};
    cup._resultRules = {{"Play-off", 1, Result::MoveToLeagueTier, 0}};
    Finish(top, {1, 4, 2, 0});
    Finish(lower, {7, 3, 5, 6});
    Win(cup, 5, 3);
    career.Join(6);

    const auto context = EndSeason();
    // Clubs 2 and 0 finished third and fourth and went down. Club 7 came up as the lower league's
    // winner and club 5 by winning the cup, so both leagues still have four clubs.
    EXPECT_EQ(Members(context, top), (Ids{1, 4, 7, 5}));
    EXPECT_EQ(Members(context, lower), (Ids{3, 6, 2, 0}));
    EXPECT_EQ(context.PreviousLeagueByClubId.at(4), "Top");
    EXPECT_EQ(context.LeagueReasonByClubId.at(0), "Down (Position 4)");
    EXPECT_EQ(context.LeagueReasonByClubId.at(7), "Finished position 1");
    EXPECT_EQ(context.LeagueSourceByClubId.at(5), "Cup");
    EXPECT_THAT(warnings, Contains("ScheduleGeneratorV2: No target league tier 2 found for club 'Club 6'."));
    // Club 6 finished last and is reported as going down, although it stays in the lower league's
    // list for want of a tier below.
    EXPECT_THAT(Headlines(), ElementsAre("Club 6 drop a division"));
    EXPECT_EQ(news.GetPending().front().newsType, NewsType::relegation);
}

TEST_F(SeasonOutcomesTest, AHoldersPlacePushesTheLeaguesPlacesDown) {
    // Europa's rule stands first, yet the Champions places must be dealt out first, or club 1
    // would not be known to have one when Europa's turn comes.
    top._positionRules = {Places(3, 3, europa), Places(1, 2, champions)};
    champions._resultRules = {Place(1, champions)};
    Finish(top, {3, 2, 1, 0});
    Win(champions, 2, 4);

    const auto context = BuildSeasonOutcomePreviewContext(Season(/*log=*/true), nullptr);
    // Club 2 is in as holder, so the place for position 2 passes to club 1 in position 3. Club 1
    // then has no use for the Europa place of position 3, which passes to club 0 in position 4.
    EXPECT_THAT(Qualifiers(context),
                ElementsAre("Champions: Club 1, Finished position 2 - Passed down to position 3",
                            "Champions: Club 2, Entry (Position 1)", "Champions: Club 3, Finished position 1",
                            "Europa: Club 0, Finished position 3 - Passed down to position 4"));
    // Listed by club, not by finish: club 3 won the league but comes last.
    EXPECT_EQ(GetClubIds(context.RuntimeQualifiedClubsByTournamentId.at("Champions")), (Ids{1, 2, 3}));
    EXPECT_THAT(infos, Contains("QUAL SLOT DEBUG | Action='SkippedBetterOrEqualExisting' | Club='Club 1' | "
                                "Target='Europa' | Source='Top' | Reason='Finished position 3' | "
                                "Existing='Champions' | ExistingPriority=90 | CandidatePriority=80"));
}

TEST_F(SeasonOutcomesTest, ACupsPlaceGoesDownTheTopLeagueOnceThatIsFinished) {
    top._positionRules = {Places(1, 1, champions)};
    cup._resultRules = {Place(2, europa)};
    Win(cup, 7, 6);
    // With no league table to go by, the place goes to the cup's winner, club 7, rather than to
    // the beaten finalist, club 6.
    EXPECT_THAT(Qualifiers(Preview()), ElementsAre("Europa: Club 7, Entry (Position 2)"));

    Finish(top, {3, 2, 1, 0});
    // Now the top league has a table, and the place goes to its best club without one: club 3 is
    // in the Champions, so club 2 gets it.
    EXPECT_THAT(Qualifiers(Preview()),
                ElementsAre("Champions: Club 3, Finished position 1",
                            "Europa: Club 2, Entry (Position 2) - Passed down via Top position 2"));
}

TEST_F(SeasonOutcomesTest, TheOlderAllocationReplacesALesserPlace) {
    top._positionRules = {Places(1, 1, europa)};
    Finish(top, {3, 2, 1, 0});
    // Needed first for the league's place assignments, which the allocation below is given one by
    // one. The allocation also writes its outcome back into this context.
    SeasonOutcomePreviewContext context = Preview();
    const PlayedSeason season = Season();
    QualificationAllocation allocation(season, context);

    // A reference into the context's own list, used for two calls below.
    const auto& leaguePlace = context.LeagueQualificationAssignmentsByLeague.front().second.front();
    allocation.TryAllocateLeagueQualificationSlot(top, leaguePlace);
    // Club 3 holds Europa at 80 after the first call, and this place at 90 replaces it.
    allocation.TryAllocateTournamentQualificationSlot({&cup, &champions, {}, "Cup", "Won", 1, 90});
    // Europa's place is free again, and as club 3 now has a better one it passes to club 2 in
    // position 2.
    allocation.TryAllocateLeagueQualificationSlot(top, leaguePlace);
    // Refused because the club already holds a place at 90 and this claim is worth 80.
    EXPECT_FALSE(allocation.TrySelectQualificationClaim({top._clubs[3], &europa, "", "Late", false, nullptr, 1, 80}));
    // The choices made so far reach the context's preview lines here; without a news queue none is
    // reported.
    allocation.FinalizeTournamentQualificationSelection(nullptr);
    EXPECT_THAT(Qualifiers(context), ElementsAre("Champions: Club 3, Won",
                                                 "Europa: Club 2, Finished position 1 - Passed down to position 2"));
}

TEST_F(SeasonOutcomesTest, GroupsSendClubsOnThisSeasonAndNext) {
    auto& groups = world.Tournament<GroupTournamentDefinitionSO>("Groups");
    const auto now = Place(1, champions, Result::QualifyForTournamentThisSeason);
    // The repeated rule must not enter a club twice. The rule for position 3 finds nobody, as each
    // group has two clubs.
    groups._resultRules = {now, now, Place(2, europa), Place(3, europa)};
    Play(groups, {Round(1, "Group B - Matchday 1", {{0, 1}}, 2), Round(1, "Group A - Matchday 1", {{5, 4}}, 1)});
    career.Join(5);

    // The refresh rebuilds the whole map, so an entry that no rule supports disappears.
    ClubListsByTournamentId qualified = {{"Stale", top._clubs}};
    RefreshCurrentSeasonTournamentQualifications(database, *schedule, qualified);
    EXPECT_EQ(qualified.size(), 1u);
    // Group 1's winner comes before group 2's, although group 2 was played in first.
    EXPECT_EQ(GetClubIds(qualified["Champions"]), (Ids{5, 0}));
    // Just the places for next season appear here; those taken up this season are not repeated.
    EXPECT_THAT(Qualifiers(EndSeason()), ElementsAre("Europa: Club 1, Entry (Position 2) - Group 2",
                                                     "Europa: Club 4, Entry (Position 2) - Group 1"));
    // Winning a group is not a title, though club 5 is the user's.
    EXPECT_THAT(career.trophies, IsEmpty());

    // Clears the earlier lines, because the check below demands an exact list.
    infos.clear();
    Win(cup, 2, 3);
    // A goal count of -1 leaves the match unplayed, so this league has no winner and is warned
    // about.
    Play(top, {Round(1, "", {{0, 1, -1}})});
    LogSeasonTournamentWinners(&database, schedule.get());
    EXPECT_THAT(
        infos,
        ElementsAre(
            "SEASON WINNER DEBUG | Tournament='Cup' | Winner='Club 2' | RunnerUp='Club 3' | QualificationTargets=None",
            "SEASON WINNER DEBUG | Tournament='Groups' | Group=1 | Winner='Club 5' | QualificationTargets=Champions, "
            "Europa",
            "SEASON WINNER DEBUG | Tournament='Groups' | Group=2 | Winner='Club 0' | QualificationTargets=Champions, "
            "Europa"));
    EXPECT_THAT(
        warnings,
        Contains(
            "SEASON WINNER DEBUG | Tournament='Top' | Status='IncompleteOrUnresolved' | QualificationTargets=None"));
}

TEST_F(SeasonOutcomesTest, TheUsersTitlesAreRecordedOnceAndReportedInOrder) {
    lower._positionRules = {{"", 1, 1, Outcome::DirectPromotion, 0}};
    champions._resultRules = {Place(1, champions)};
    auto& playoff = world.Cup("Play-off", nation, {});
    // Marks a cup whose field comes from league positions. Winning it makes news below but adds no
    // trophy.
    playoff._generationMode = TournamentGenerationMode::DeferredFromLeaguePositions;
    Finish(top, {0, 1, 2, 3});
    Finish(lower, {4, 5, 6, 7});
    Win(cup, 1, 4);
    Win(champions, 4, 0);
    Win(playoff, 4, 5);
    // Two rows in one season: the cup won by club 1 belongs to the first, the titles of club 4 to
    // the second.
    career.Join(1);
    career.Join(4);

    // Sets the season as EndSeason would, which shows that a preview records nothing even then.
    career.season = 2;
    Preview();
    EXPECT_THAT(career.trophies, IsEmpty());

    EndSeason();
    using enum InternationalCompetition;
    // Dated season 1, the one just played, although the career has moved on to 2. The top league's
    // title is absent because club 0 won it.
    EXPECT_THAT(career.trophies,
                ElementsAre(Trophy(1, 4, 1, CompetitionType::League, None, PersonalPrize::None),
                            Trophy(1, 1, 0, CompetitionType::Cup, None, PersonalPrize::None, "Cup", "Cup"),
                            Trophy(1, 4, 1, CompetitionType::International, ChampionsLeague, PersonalPrize::None,
                                   "Champions", "Champions")));
    EXPECT_EQ(career.rows[0].GetCupTitles(), 1);
    EXPECT_EQ(career.rows[1].GetLeagueTitles(), 1);
    EXPECT_EQ(career.rows[1].GetTrophies(), 2);
    // League title and promotion come first, then the cup, the continental title and the play-off,
    // and last the place gained for next season.
    EXPECT_THAT(Headlines(),
                ElementsAre("Club 4 are champions!", "Club 4 go up to the Top!", "Cup glory for Club 1!",
                            "Club 4 win the Champions!", "Cup glory for Club 4!", "Club 4 reach the Champions!"));
    EXPECT_THAT(news.GetPending().front().subtitle, testing::HasSubstr("Reed"));
}

TEST_F(SeasonOutcomesTest, AQualificationIsReportedAtItsCompetitionsLevel) {
    // The wording follows the id, not the display name: "Copa del Condor" is reached because its
    // id ends in champions. An id without a known word gets the same plain wording as a
    // conference.
    struct Case {
        const char* id;
        const char* name;
        const char* headline;
    };
    for (const auto& [id, name, headline] :
         {Case{"south_america_champions", "Copa del Condor", "Club 0 reach the Copa del Condor!"},
          Case{"second_europa", "Silver Cup", "Club 0 book a place in the Silver Cup"},
          Case{"europe_conference", "Conference Vase", "Club 0 qualify for the Conference Vase"},
          Case{"elsewhere", "Baobab Cup", "Club 0 qualify for the Baobab Cup"}}) {
        auto& target = Knockout(id, Scope::ContinentalClub);
        target._displayName = name;
        // The queue keeps items between calls, so it is emptied to leave one headline for each
        // case.
        news.Clear();
        news.QueueQualificationNews(*top._clubs[0], target);
        EXPECT_THAT(Headlines(), ElementsAre(headline));
    }
}

TEST_F(SeasonOutcomesTest, ContinentalTitlesKeepTheirOwnNamesOnce) {
    // The first kind is Europe's; another continent's cup of that kind must not be read as Europe's.
    Win(champions, 0, 1);
    Win(Knockout("lantern_champions", Scope::ContinentalClub), 0, 1);
    Win(Knockout("Baobab", Scope::ContinentalClub), 0, 1);
    career.Join(0);
    EndSeason();
    // Running the season's end again finds the three titles already held and adds none.
    EndSeason();
    using enum InternationalCompetition;
    // Two of the cups share a kind, so the id and name in the last arguments are what tell their
    // trophies apart.
    const auto title = [](InternationalCompetition kind, const std::string& id) {
        return Trophy(1, 0, 0, CompetitionType::International, kind, PersonalPrize::None, id, id);
    };
    EXPECT_THAT(career.trophies, ElementsAre(title(ChampionsLeague, "Champions"),
                                             title(ChampionsLeague, "lantern_champions"), title(None, "Baobab")));
    EXPECT_EQ(career.rows[0].GetInternationalTrophies(), 3);
}

TEST_F(SeasonOutcomesTest, ANationalTitleTakesAGameForThatCountry) {
    const int home = world.NationalTeam(nation).GetClubId();
    const int abroad = world.NationalTeam(world.Nation("Abroad")).GetClubId();
    Win(Knockout("Globe", Scope::WorldTournament), home, abroad);
    Win(Knockout("Continent", Scope::ContinentalNationalTeam), abroad, home);
    // Two rows again, to show which of them a national title is credited to.
    career.Join(0);
    career.Join(1);
    EndSeason();
    // The country has won, but the user has not played for it, so no title is his.
    EXPECT_THAT(career.trophies, IsEmpty());

    // One game in the first row is enough, even though the user has since opened a second.
    career.rows[0].GetNationalTeamStatistics().AddGame();
    EndSeason();
    // The other title went to a country that is not the user's. The tier is -1 because a national
    // team plays in no league.
    EXPECT_THAT(career.trophies,
                ElementsAre(Trophy(1, home, -1, CompetitionType::International, InternationalCompetition::None,
                                   PersonalPrize::None, "Globe", "Globe")));
    // The title counts for the latest row, not for the row with the game in it.
    EXPECT_EQ(career.rows[1].GetInternationalTrophies(), 1);
}

TEST_F(SeasonOutcomesTest, TheNewsNamesAWorldTitleAsThePlayerReadsItAndHimAsHeWasTyped) {
    const int home = world.NationalTeam(nation).GetClubId();
    Win(Knockout("world_finals", Scope::WorldTournament), home, world.NationalTeam(world.Nation("Abroad")).GetClubId());
    career.Join(0);
    // Replaces the user Join made while keeping his row. The surname holds a markup tag and a
    // placeholder, which must come out as plain text.
    career.user =
        std::make_unique<Player>(0, "Sam", "<size=200>Reed{CLUB}", 0, 20, 0, Position{}, PlayerStats(50), false);
    career.rows[0].GetNationalTeamStatistics().AddGame();
    // Must come before the season's end, since the headline is put into words there.
    ASSERT_TRUE(Localization::SetLanguage("Dutch"));
    EndSeason();

    ASSERT_THAT(Headlines(), ElementsAre("Home wint de Globetrofee!"));
    // After the real markup is stripped the typed tag and braces are still there, so neither was
    // acted on.
    EXPECT_THAT(StripMarkup(news.GetPending().front().subtitle), testing::HasSubstr("<size=200>Reed{CLUB} en zijn"));
}

TEST_F(SeasonOutcomesTest, NewsWaitsForThePaperAndComesOneItemAtATime) {
    // An earlier story is on show first, so the queued news has to wait its turn.
    Spawn<Celebration>().ShowCelebration(NewsType::signing, "Earlier", "story");
    news.QueueSeasonNews(NewsType::trophy, "First", "story");
    // A story of nothing but spaces is not queued, so two items remain.
    news.QueueSeasonNews(NewsType::trophy, "Dropped", " ");
    news.QueueSeasonNews(NewsType::trophy, "Second", "story");
    news.TryShowPendingSeasonNews(career);
    // Asking twice must not start a second showing, or two items would leave the queue together.
    news.TryShowPendingSeasonNews(career);

    const auto nextStory = [&] {
        const std::size_t waiting = news.GetPending().size();
        int frames = 0;
        // Steps until an item leaves the queue, for 30 seconds of game time at most, so a queue
        // that is stuck fails the checks instead of hanging the test.
        for (; news.GetPending().size() == waiting && frames < 30 * Time::kStepsPerSecond; ++frames) Step();
        // More than a second must pass, which shows that the item waited for the story before it.
        EXPECT_GT(frames, Time::kStepsPerSecond);
        EXPECT_TRUE(Celebration::IsRunning);
    };
    nextStory();
    EXPECT_THAT(Headlines(), ElementsAre("Second"));
    nextStory();
    EXPECT_THAT(Headlines(), IsEmpty());
}

}  // namespace
}  // namespace pitchmoor
