/*
 * Checks what the screen after a match shows as the user's earnings, and what watching its advert
 * to the end pays on top. The fixture sets the post-match view and the advert manager beside a
 * fake advert that a test can close after as many seconds as it likes. Tests sign a contract with
 * round amounts, feed outcomes to the highlight list or simulate a match, then compare the texts
 * on show and the change in money with sums worked out by hand. Each click on the button comes
 * after the screen was opened or a match simulated.
 */
#include "match/views/post_match_view.h"

#include <gmock/gmock.h>

#include "economy/adverts/admob_ad_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/enum_names.h"
#include "engine/core/scene.h"
#include "engine/text/formats.h"
#include "match/match_choices.h"
#include "match/match_test.h"
#include "services/adverts/local_adverts.h"
#include "shell/navigation.h"
#include "support/fake_presenters.h"
#include "world/club.h"

namespace pitchmoor {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class PostMatchTest : public MatchTest {
protected:
    // The view is put on the Postmatch screen that the navigation already holds, so MatchTest has
    // to compose the shell first.
    void Compose(Node& game) override {
        MatchTest::Compose(game);
        advert = &game.AddChild().Add<FakeAdvertPlaceholder>();
        game.AddChild().Add<LocalAdverts>();
        game.AddChild().Add<AdmobAdManager>(AdmobAdManager::Settings{});
        Node& screen = *Navigation::Instance->GetScreen(CanvasKey::Postmatch);
        screen.Add<PostMatchView>();
        // The screen need not be open yet, so inactive nodes are searched too; the button is known
        // only by its node's name, and doubler stays null if no node bears it.
        for (Button* button : screen.GetAllInChildren<Button>(Inactive::Include)) {
            if (button->GetNode().GetName() == "double_pay") doubler = button;
        }
    }

    /// Gives what it paid.
    int WatchAdvert(float seconds) {
        const int before = Money();
        RunFor(1);
        doubler->Click();
        RunFor(seconds);
        // Where the button is not on show, as after the cup match below, there may be no advert to
        // close.
        if (advert->close) advert->Close();
        RunFor(1);
        return Money() - before;
    }

    /// As the pitch ends it: the event pays the bonus, then the match lists the outcome.
    void PlayMoment(HighlightOutcome outcome) {
        // A save or any other outcome raises no event here: it is listed but earns nothing.
        if (outcome == HighlightOutcome::Goal) MatchEvents::OnGoalScored.Raise(outcome);
        if (outcome == HighlightOutcome::Assist) MatchEvents::OnAssistGiven.Raise(outcome);
        highlights->RegisterHighlightOutcome(outcome, Fixture());
    }

    // Takes in the whole scene, not just the post-match screen, so a test should look for texts
    // that are distinctive enough.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> shown;
        for (const Text* text : Scene::FindAll<Text>()) shown.push_back(text->GetDisplayedText());
        return shown;
    }

    FakeAdvertPlaceholder* advert = nullptr;
    Button* doubler = nullptr;
};

// Two goals at 200, one assist at 100 and the salary of 1000 make 1500; the save adds nothing.
TEST_F(PostMatchTest, AWholeAdvertPaysTheMatchsTotalOnceMoreAndOnlyOnce) {
    StartCareer();
    Career().SignContract(*Career().GetPlayingTeam(false), Contract(3, 1000, 200, 100, 0, 2), 0);
    for (const auto outcome :
         {HighlightOutcome::Goal, HighlightOutcome::Save, HighlightOutcome::Assist, HighlightOutcome::Goal}) {
        PlayMoment(outcome);
    }
    Navigation::Instance->OpenMenu(CanvasKey::Postmatch, Fixture());

    // One second is too short for the reward. The button then stays off until the screen is opened
    // again, so a broken-off advert can be retried.
    EXPECT_EQ(WatchAdvert(1), 0);
    EXPECT_FALSE(doubler->IsInteractable());
    Navigation::Instance->OpenMenu(CanvasKey::Postmatch);
    EXPECT_TRUE(doubler->IsInteractable());

    EXPECT_EQ(WatchAdvert(10), 1500);
    Navigation::Instance->OpenMenu(CanvasKey::Postmatch);
    EXPECT_FALSE(doubler->IsInteractable());

    // Once paid, reopening the screen no longer frees the button; only another match does.
    SimulateMatchWithPlayer(Fixture());
    EXPECT_TRUE(doubler->IsInteractable());
}

TEST_F(PostMatchTest, ASimulatedGoalOrAssistIsShownAndNeitherPaidNorDoubledAsABonus) {
    StartCareer();
    Career().SignContract(*Career().GetPlayingTeam(false), Contract(3, 1000, 200, 100, 0, 2), 0);
    IMatchOutcomeList& simulation = *highlights;
    simulation.BeginSimulatedMatch();
    simulation.AppendSimulatedOutcome(HighlightOutcome::Goal);
    simulation.AppendSimulatedOutcome(HighlightOutcome::Assist);
    Navigation::Instance->OpenMenu(CanvasKey::Postmatch, Fixture());

    const std::vector<std::string> shown = ShownTexts();
    // The goal is counted as "1" while its bonus row stays at 0 x $200. The total is the bare
    // salary, not the 1300 that paying 200 and 100 on top would give.
    EXPECT_THAT(shown, IsSupersetOf({"1", "0 x $200", "0 x $100", "$1,000"}));
    EXPECT_THAT(shown, Not(Contains("$1,300")));
    EXPECT_EQ(WatchAdvert(10), 1000);
}

TEST_F(PostMatchTest, InAWeekOfTwoMatchesEachShowsAndDoublesWhatItPaid) {
    StartCareer();
    Career().SignContract(*Career().GetPlayingTeam(false), Contract(3, 1000, 200, 100, 0, 2), 0);
    PlayUntilWeek(3);
    // The week's salary is paid once, by the step on after the league match.
    const std::pair<TournamentScope, int> week[] = {{TournamentScope::DomesticLeague, 1000},
                                                    {TournamentScope::DomesticCup, 0}};
    for (const auto& [scope, paid] : week) {
        SCOPED_TRACE(NameOf(scope));
        ASSERT_EQ(Fixture().GetScope(), scope);
        ASSERT_EQ(Fixture().GetWeek(), 3);
        // Taken anew for each match, so that neither the first match's pay nor its advert counts
        // towards the second.
        const int before = Money();
        SimulateMatchWithPlayer(Fixture());
        Settle();
        EXPECT_EQ(Money() - before, paid);
        const std::vector<std::string> shown = ShownTexts();
        EXPECT_THAT(shown, Contains(FormatMoney(paid)));
        EXPECT_EQ(std::ranges::count(shown, "$1,000") > 0, paid > 0);
        EXPECT_EQ(doubler->IsShown(), paid > 0) << "an advert is offered only for something to double";
        EXPECT_EQ(WatchAdvert(10), paid);
    }
}

TEST_F(PostMatchTest, HisShootOutKickIsNoGoalOfTheMatchButItsPaidBonusIsShownAndDoubled) {
    StartCareer();
    Career().SignContract(*Career().GetPlayingTeam(false), Contract(3, 1000, 200, 100, 0, 2), 0);
    PlayMoment(HighlightOutcome::Goal);
    const int before = Money();
    // Raised without listing an outcome, unlike PlayMoment: the goals stay at 1 while the bonuses
    // go to 2, and the total is 1000 + 2 x 200 = 1400.
    MatchEvents::OnGoalScored.Raise(HighlightOutcome::Goal);  // the kick that won the shoot-out
    EXPECT_EQ(Money() - before, 200);
    Navigation::Instance->OpenMenu(CanvasKey::Postmatch, Fixture());

    EXPECT_THAT(ShownTexts(), IsSupersetOf({"1", "2 x $200", "0 x $100", "$1,400"}));
    EXPECT_EQ(WatchAdvert(10), 1400);
}

}  // namespace
}  // namespace pitchmoor
