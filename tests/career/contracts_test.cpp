/*
 * Checks contracts from the offer to the move: the terms, the single answer, signing inside and
 * outside a transfer window, and the interest of clubs with its objectives. Sign goes straight to
 * the career without an offer, and Tick raises the weekly event by hand, so cooldowns and
 * interests run down while the calendar stands still. Most tests then compare the history rows,
 * the balance and the fan approval, which together show whether a move took place, and when.
 */
#include <gmock/gmock.h>

#include "career/announcements.h"
#include "engine/core/random.h"
#include "support/career_test.h"
#include "world/club.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The signing bonus also serves as a counter: every completed move pays 5000, so the balance tells
// how many there were.
const Contract kDeal{/*years=*/3, /*salary=*/1000,       200,
                     100,         /*signingBonus=*/5000, /*captaincyMultiplier=*/2};

class ContractsTest : public CareerShellTest {
protected:
    // Club -1 stands for having no club.
    static void Sign(int clubId, int fee = 0) {
        Career().SignContract(*Career().GetCompatibilityClub(clubId), kDeal, fee);
    }
    // The result is dereferenced unchecked, so the club must be one that can make an offer.
    static ContractOffer OfferOf(int clubId) { return *ContractOffer::From(Career().GetCompatibilityClub(clubId)); }
    static void Tick() { TimeController::OnAdvance.Raise(1, 1, false); }
    // Gives each row of the history as a pair of season and club, in order; two rows may share a
    // season.
    static std::vector<std::pair<int, int>> Rows() {
        std::vector<std::pair<int, int>> rows;
        for (const PlayerSeason& row : Career().GetSeasons()) rows.emplace_back(row.GetSeason(), row.GetClubID());
        return rows;
    }
    static std::vector<int> Interested() {
        std::vector<int> ids;
        for (const auto& club : Career().GetInterestedClubIDs()) ids.push_back(club->GetClubID());
        return ids;
    }
};

TEST_F(ContractsTest, AnOfferKeepsToItsRangesAndRepeatsWithinASeason) {
    // A flat salary curve and a straight value curve keep the expected ranges easy to work out.
    settings.contracts = {._salaryCurve = {{0, 10}}, ._valueCurve = {{0, 0}, {1, 99}}};
    StartCareer();
    const auto between = [](int least, int most) { return testing::AllOf(testing::Ge(least), testing::Le(most)); };
    for (int club = 0; club < 20; ++club) {
        const ContractOffer offer = OfferOf(club);
        const Contract& terms = offer.GetContract();
        // His own club can only extend: at least 2 years instead of 1, and no transfer sum.
        const bool own = club == kSecondTierClub;
        EXPECT_EQ(offer.IsExtension(), own);
        EXPECT_THAT(terms.GetYearsOnContract(), between(own ? 2 : 1, 5));
        EXPECT_THAT(terms.GetSalary(false), between(5600, 7000));
        EXPECT_THAT(terms.GetGoalBonus(false), between(1200, 1500));
        EXPECT_THAT(terms.GetAssistBonus(false), between(800, 1000));
        EXPECT_THAT(terms.GetSigningBonus() / terms.GetSalary(false), between(5, 17));
        EXPECT_THAT(terms.GetCaptaincyBonus(), between(2, 4));
        // Rated 50 at 17 he counts as 48.
        EXPECT_THAT(offer.GetTransferSum(), own ? between(0, 0) : between(43'100'000, 52'800'000));
        // Asking again must give the same terms, so an offer cannot be improved by reopening it.
        EXPECT_EQ(OfferOf(club).GetContract(), terms);
        EXPECT_EQ(OfferOf(club).GetTransferSum(), offer.GetTransferSum());
    }
    const ContractOffer first = OfferOf(3);
    // Another season gives other terms. Week 4 is also outside a window, so a move signed now
    // would have to wait.
    Calendar().LoadData(2, 4);
    EXPECT_NE(OfferOf(3).GetContract(), first.GetContract());
    EXPECT_TRUE(first.StartsImmediately());
    EXPECT_FALSE(OfferOf(3).StartsImmediately());
}

TEST_F(ContractsTest, AnOfferIsAnsweredOnce) {
    StartCareer();
    ContractOffer declined = OfferOf(11);
    declined.Decline();
    EXPECT_THAT(Interested(), IsEmpty());
    EXPECT_FALSE(declined.Accept());

    ContractOffer offer = OfferOf(kSecondTierClub);
    // Signing before accepting must do nothing, so the balance stays at 0.
    offer.Sign();
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(offer.Accept());
    // Declining after accepting is ignored. The first round of the loop then signs and pays the
    // bonus, and the second must not pay it again.
    offer.Decline();
    for (int tap = 0; tap < 2; ++tap) {
        EXPECT_FALSE(offer.Accept());
        offer.Sign();
    }
    EXPECT_EQ(Money(), offer.GetContract().GetSigningBonus());
    EXPECT_EQ(CurrentScreen(), "PlayerMenu");
    EXPECT_TRUE(Announces("Bloggs stays put"));
}

TEST_F(ContractsTest, NamesInTheNewsAndTheToastsShowAsTheyWereTyped) {
    CreatePlayerSettings newcomer = Newcomer();
    // The name holds both a markup tag and a placeholder. Neither may be interpreted or filled in
    // when it is put into a text.
    newcomer.LastName = "<size=200>Big{CLUB}";
    StartCareer(newcomer);
    Career().MakeCaptain();
    EXPECT_TRUE(Announces("Captain <size=200>Big{CLUB}"));
    AnnounceInToast("notification_nolongerinterested", {{"CLUB", "<b>Rovers"}});
    EXPECT_TRUE(Announces("<b>Rovers are no longer interested"));
}

TEST_F(ContractsTest, InAWindowHeMovesAtOnce) {
    StartCareer();
    Career().MakeCaptain();
    // Approval starts at 50, so this makes 80, and the move below must bring it back to 50.
    Career().GetStanding().ChangeFanApproval(30);
    Sign(kTopClub, 1'200'000);
    // Both clubs get a row in season 1, because the move happens at once.
    EXPECT_THAT(Rows(), ElementsAre(std::pair(1, kSecondTierClub), std::pair(1, kTopClub)));
    EXPECT_EQ(Career().GetRecord().GetTotalTransferSum(), 1'200'000);
    EXPECT_EQ(Money(), 5000);
    EXPECT_FALSE(Career().GetCaptaincyStatus());
    EXPECT_EQ(Career().GetStanding().GetFanApproval(), 50);
    EXPECT_EQ(Career().GetTransferCooldown(), 10);
    EXPECT_TRUE(PersonDatabase::Instance->GetManagerFromClub(kTopClub));
    EXPECT_THAT(Interested(), IsEmpty());
    EXPECT_TRUE(Saves().HasSaveGame(0));
    EXPECT_TRUE(Announces("Done deal for $1,200,000"));
}

TEST_F(ContractsTest, OutsideAWindowTheMoveWaitsAndBlocksAnExtension) {
    StartCareer();
    Calendar().LoadData(1, 4);
    Career().GetStanding().ChangeFanApproval(30);
    Sign(kTopClub);
    // An extension with the present club is refused while a move is pending. Nothing is paid until
    // that move is completed.
    Sign(kSecondTierClub);
    EXPECT_TRUE(Announces("already signed for Club 0"));
    EXPECT_EQ(User().GetCurrentClubID(), kSecondTierClub);
    EXPECT_EQ(Money(), 0);

    // A listener that asks about the window must not set off the move again.
    const auto listener = Player::OnTeamChanged.Subscribe([] { Calendar().CheckTransferWindow(); });
    Calendar().LoadData(1, 9);
    // This query has a side effect: finding the window open, it completes the pending move. The
    // bonus of 5000 shows that it happened once in spite of the listener.
    Calendar().CheckTransferWindow();
    EXPECT_EQ(User().GetCurrentClubID(), kTopClub);
    EXPECT_TRUE(Announces(" arrives on a free")) << "no fee was paid";
    EXPECT_EQ(Money(), 5000);
    // A move that had to wait leaves the approval at 80, unlike one made inside a window.
    EXPECT_EQ(Career().GetStanding().GetFanApproval(), 80);
}

TEST_F(ContractsTest, ALaterSignatureReplacesAPendingMoveOrFollowsIt) {
    StartCareer();
    Calendar().LoadData(1, 4);
    Sign(kTopClub);
    // The newer signature takes the place of the first, which is never carried out and never pays
    // its bonus.
    Sign(11);
    EXPECT_EQ(Career().GetFutureTransfer().GetClubID(), 11);
    EXPECT_EQ(User().GetCurrentClubID(), kSecondTierClub);

    // The window's first query completes the pending move, and the new one follows it.
    Calendar().LoadData(1, 9);
    Career().GetStanding().ChangeFanApproval(30);
    Sign(kTopClub);
    EXPECT_FALSE(Career().HasFutureTransfer());
    EXPECT_THAT(Rows(), ElementsAre(std::pair(1, kSecondTierClub), std::pair(1, 11), std::pair(1, kTopClub)));
    // Club 11 and the top club pay, the replaced deal does not: 2 times 5000.
    EXPECT_EQ(Money(), 2 * kDeal.GetSigningBonus());
    EXPECT_EQ(Career().GetStanding().GetFanApproval(), 50);
}

TEST_F(ContractsTest, ASeasonsEndCompletesAPendingMoveEvenWhenItMayNotSave) {
    StartCareer();
    Calendar().LoadData(1, 4);
    Career().GetStanding().ChangeFanApproval(30);
    Sign(kTopClub);
    // Raised by hand, so the calendar stays in season 1 and the new row belongs to that season.
    TimeController::OnSeasonEnded.Raise(/*canSave=*/false);
    EXPECT_EQ(User().GetCurrentClubID(), kTopClub);
    EXPECT_EQ(Career().GetContract(), kDeal);
    EXPECT_THAT(Rows(), ElementsAre(std::pair(1, kSecondTierClub), std::pair(1, kTopClub)));
    EXPECT_EQ(Career().GetStanding().GetFanApproval(), 80);
}

TEST_F(ContractsTest, AMoveAtTheSeasonsEndKeepsItsYearsAndLeavesNoEmptyRow) {
    StartCareer();
    Calendar().LoadData(1, 12);
    Sign(kTopClub);
    Calendar().EndSeason();
    // The year that is ending must not be taken off the new contract, which still has all 3 years.
    // The season after that brings it to 2.
    EXPECT_EQ(Career().GetContract(), kDeal);
    // There is no row for the new club in season 1, as he never played there in that season.
    EXPECT_THAT(Rows(), ElementsAre(std::pair(1, kSecondTierClub), std::pair(2, kTopClub)));
    Calendar().EndSeason();
    EXPECT_EQ(Career().GetContract().GetYearsOnContract(), 2);
    EXPECT_EQ(Career().GetYearsAtCurrentClub(), 2);
}

TEST_F(ContractsTest, TheNewSeasonsRowIsInTheLeagueHeWasPromotedTo) {
    StartCareer();
    for (const auto& context : Schedule().GetFixturesForTeam(kSecondTierClub, -1)) {
        const bool home = context.GetFixture().GetHomeClubId() == kSecondTierClub;
        // Every league match becomes a 9-0 win for his club, home or away, which makes the title
        // and the promotion certain.
        if (context.IsDomesticLeague()) Schedule().SetFixtureResult(context, home ? 9 : 0, home ? 0 : 9);
    }
    PlaySeason();
    EXPECT_EQ(Career().GetSeasons().front().GetLeagueTier(), 1);
    EXPECT_EQ(Career().GetSeasons().front().GetLeagueTitles(), 1);
    // Tier 0 is the top league, so the new row must be made after the promotion has been worked
    // out.
    EXPECT_EQ(Career().GetCurrentSeason().GetLeagueTier(), 0);
}

TEST_F(ContractsTest, AFreeAgentIsCourtedAndMovesOutsideAWindow) {
    StartCareer();
    Sign(-1);
    Calendar().LoadData(1, 4);
    // Losing his club starts the cooldown of 10 weeks: nine ticks bring no interest, the tenth
    // does.
    for (int week = 0; week < 9; ++week) Tick();
    EXPECT_THAT(Interested(), IsEmpty()) << "during the cooldown";
    EXPECT_EQ(User().GetShirtNumber(), 0);
    Tick();
    ASSERT_EQ(Interested().size(), 1u);
    EXPECT_THAT(Career().GetInterestedClubIDs().front()->GetObjectives(), IsEmpty());
    // Week 4 is outside a window, but a free agent need not wait for one.
    Sign(kTopClub);
    EXPECT_EQ(User().GetCurrentClubID(), kTopClub);
}

TEST_F(ContractsTest, ABiggerStepUpAsksForMore) {
    StartCareer();
    Career().AddToSkillsTrainedAmount();
    Career().AddGoal(false);
    using Asked = std::vector<std::pair<ObjectiveType, int>>;
    const auto asked = [](int club) {
        // Scripts the same draws for each call, so that differences come from the club and the
        // week alone.
        Random::Generator().Script({1, 1, 1, 1});
        Asked result;
        // The interest is built on its own and not added to the career, so one call does not
        // affect the next.
        const InterestedClub interest(club, /*force=*/false);
        for (const Objective& goal : interest.GetObjectives())
            result.emplace_back(goal.GetObjectiveType(), goal.GetAmount());
        return result;
    };
    using enum ObjectiveType;
    EXPECT_EQ(asked(15), (Asked{{Training, 2}}));
    EXPECT_EQ(asked(11), (Asked{{Training, 5}, {SeasonGoals, 10}}));
    EXPECT_EQ(asked(kTopClub), (Asked{{Training, 10}, {SeasonGoals, 20}, {SeasonAssists, 9}}));
    // With less of the season left the top club asks for less: goals fall from 20 to 7, assists
    // from 9 to 6.
    Calendar().LoadData(1, 15);
    EXPECT_EQ(asked(kTopClub), (Asked{{Training, 7}, {SeasonGoals, 7}, {SeasonAssists, 6}})) << "with five weeks left";
}

TEST_F(ContractsTest, AnInterestRunsOutByItself) {
    StartCareer();
    Career().SetTransferCooldown();
    Calendar().LoadData(1, 18);
    EXPECT_FALSE(Career().AddClubToInterestedClubs(kSecondTierClub, true));
    // The forced interest is taken up despite the cooldown, but one from his own club is refused.
    EXPECT_TRUE(Career().AddClubToInterestedClubs(11, true));
    Tick();
    // The list can hold a club twice. The second tick takes out only the interest that has run
    // out, and the other still has weeks left.
    EXPECT_THAT(Interested(), ElementsAre(11, 11));
    Tick();
    ASSERT_THAT(Interested(), ElementsAre(11));
    EXPECT_GT(Career().GetInterestedClubIDs().front()->GetWeeksRemaining(), 0);
    EXPECT_TRUE(Announces("Club 11 are no longer interested"));
}

TEST_F(ContractsTest, OnlyAClubThatWasAddedIsAnnounced) {
    settings.transfers = {._ratingSwayDown = 99, ._ratingSwayUp = 99, ._minNationBias = 9, ._maxNationBias = 9};
    StartCareer();
    auto& transfers = *Scene::Find<TransferSystem>();
    EXPECT_THAT(transfers.GetInterestedClubs(60, 60, 5), ElementsAre(8, 17)) << "home first, and no national team";

    std::vector<int> announced;
    const auto listener = TransferSystem::OnNewClubInterested.Subscribe([&](int id) { announced.push_back(id); });
    Calendar().LoadData(1, 19);
    // In week 19 no club is added, so the listener must hear nothing. The same call in week 2 does
    // add clubs.
    transfers.GenerateInterestedClub(20);
    EXPECT_THAT(announced, IsEmpty());
    Calendar().LoadData(1, 2);
    transfers.GenerateInterestedClub(20);
    EXPECT_EQ(announced.size(), 18u) << "all but his own club and the one that already wanted him";
}

}  // namespace
}  // namespace pitchmoor
