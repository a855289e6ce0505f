/*
 * Earns objectives, sponsor bonuses and daily challenges by letting the bot play a career, claims
 * them, and checks that each is paid once and stays claimed. The bot stops on the hub as soon as
 * something is complete, and the test then claims through the buttons or straight from the system.
 * Much of the checking comes after a restart, a new career or a failed file operation, because
 * claims, gems and the career have to agree again afterwards. Start replaces the running game, so
 * the tests fetch the instances again after it.
 */
#include <functional>
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "career/time_controller.h"
#include "driver/bot.h"
#include "engine/canvas/control.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "progression/challenges/live_challenge_system.h"
#include "progression/objectives/objective_texts.h"
#include "progression/objectives/sponsors.h"
#include "shell/colors.h"
#include "shell/navigation.h"

namespace pitchmoor {
namespace {

using namespace std::chrono_literals;

// The getters look the career up at every call, so they stay usable after a restart, whereas a
// reference kept by a test does not.
class ObjectivesTest : public GameTest {
protected:
    static GameManager& Career() { return *GameManager::Instance; }
    static int Gems() { return Career().GetBalance().GetBalance(BalanceType::Gem); }
    static int Money() { return Career().GetBalance().GetBalance(BalanceType::Money); }

    /// Stops on the hub, before the bot can claim anything.
    void PlayOneMatch() {
        // Counted before the bot starts, so that it also works in a career with matches behind it.
        // A match alone does not end the wait: the hub's advance button must be back as well.
        const int games = Career().GetRecord().GetTotalGames();
        Bot(*game, /*playsMatches=*/false).PlayUntil([&] {
            return Career().GetRecord().GetTotalGames() > games && game->CanTap("advance");
        });
    }

    /// The slot of the first complete one, on the hub.
    int PlayUntilAChallengeIsComplete() {
        LiveChallengeSystem& challenges = *LiveChallengeSystem::Instance;
        Bot(*game, /*playsMatches=*/false).PlayUntil([&] {
            return challenges.HasUnclaimedCompletedChallenge() && game->CanTap("advance");
        });
        const auto& all = challenges.GetCurrentChallenges();
        // The index is what Claim and the claim_challenge buttons take. The search asks only
        // whether a challenge is complete, not whether it is claimed, so use this before anything
        // has been claimed.
        const auto done = std::ranges::find_if(all, [&](const auto& each) { return challenges.CheckIfComplete(each); });
        return static_cast<int>(done - all.begin());
    }

    // What was not saved before is gone, and references to the old instances must not be used
    // afterwards.
    void Restart() {
        Start();
        ContinueCareer(*game);
    }

    // Looks at inactive controls too and takes the first of that name. A missing one fails the
    // test but still returns a colour, so the test runs on.
    static Color GroundOf(std::string_view button) {
        for (const Control* control : Scene::FindAll<Control>(Inactive::Include)) {
            if (control->GetNode().GetName() == button) return control->background.from;
        }
        ADD_FAILURE() << button << " is missing";
        return {};
    }
    /// The button of the first objective that is still far off.
    static std::string UnfinishedClaim() {
        for (const auto& objective : ObjectiveManager::Instance->GetObjectives()) {
            if (!ObjectiveManager::CheckObjective(*objective))
                return fmt::format("claim_{}", objective->GetObjectiveID());
        }
        // With everything complete the name is empty, and GroundOf then reports a missing button.
        return {};
    }
};

TEST(ObjectiveCatalogue, IdsAreLineNumbersAndABadDivisorReadsAsTheDefault) {
    // After the header the lines count from 0, and the one that is too short is left out but keeps
    // its number, so Assists has the ID 2. Its amount is no number and reads as 0.
    const char* text = "Kind,Unused,Amount,Reward\nGoals,false,10,35\nshort,line\nAssists,false,x,1\n";
    for (const float divisor : {3.5f, 0.0f, -2.0f}) {
        const std::vector<Objective> objectives = ObjectiveManager::ParseCatalogue(text, divisor);
        ASSERT_EQ(objectives.size(), 2u);
        // 35 / 3.5 is 10 for all three divisors, so 0 and -2 must have been replaced by 3.5.
        EXPECT_EQ(objectives[0].GetReward(), 10);
        EXPECT_EQ(objectives[1].GetObjectiveID(), 2);
        EXPECT_EQ(objectives[1].GetAmount(), 0);
        EXPECT_EQ(objectives[1].GetReward(), 1);
    }
}

TEST(ObjectiveCatalogue, GemsAreRoundedToEvenAndKeptBetweenOneAndTheMost) {
    const struct {
        float divisor;
        // 5 / 2 is 2.5 and goes down to 2, while 7 / 2 is 3.5 and goes up to 4: halves go to the
        // even number. 0 is raised to 1, and 40,000 / 3.5, about 11,429, is cut to 9,999.
        int raw, gems;
    } cases[] = {{2, 5, 2}, {2, 7, 4}, {3.5f, 0, 1}, {3.5f, 35, 10}, {3.5f, 40'000, 9'999}};
    for (const auto& [divisor, raw, gems] : cases) {
        const auto objectives = ObjectiveManager::ParseCatalogue(fmt::format("header\nGoals,true,50,{}", raw), divisor);
        ASSERT_EQ(objectives.size(), 1u);
        EXPECT_EQ(objectives[0].GetReward(), gems) << raw << " / " << divisor;
    }
}

TEST_F(ObjectivesTest, BeingTheTopScorerOrAssisterAgreesWithItsCount) {
    StartCareer();
    using enum ObjectiveType;
    // Spanish and Portuguese have a wording of their own for a count of one; English uses the same
    // text for every count.
    const std::tuple<const char*, ObjectiveType, int, const char*> titles[] = {
        {"en", Topscorer, 1, "Become topscorer 1 time(s)"},
        {"es", Topscorer, 1, "Sé máximo goleador una vez"},
        {"es", Topassister, 3, "Sé máximo asistente 3 veces"},
        {"pt", Topscorer, 1, "Seja artilheiro uma vez"},
        {"pt", Topassister, 2, "Seja líder de assistências 2 vezes"},
    };
    for (const auto& [language, type, target, title] : titles) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        EXPECT_EQ(GetObjectiveTitle(type, target), title);
    }
}

TEST_F(ObjectivesTest, TheDebutIsClaimedOnceAndStaysClaimed) {
    StartCareer();
    EXPECT_FALSE(ObjectiveManager::Instance->HasClaimable());
    PlayOneMatch();
    // The expected balance is worked out before the claim, so that it can be compared again after
    // the restart.
    const int gems = Gems() + ObjectiveManager::Instance->GetObjectives()[0]->GetReward();
    Taps({"objectives"});
    EXPECT_EQ(GroundOf("claim_0"), Colors::PositiveEffectColor);
    EXPECT_EQ(GroundOf(UnfinishedClaim()), Colors::NeutralEffectColor);
    Taps({"claim_0"});
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(game->CanTap("claim_0"));
    EXPECT_EQ(GroundOf("claim_0"), Colors::PositiveEffectColor) << "claimed looks done, not unfinished";

    Restart();
    Taps({"objectives"});
    // Time for a late payment to show, should the claim be paid again after loading.
    game->Wait(1);
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(game->CanTap("claim_0"));
    EXPECT_EQ(GroundOf("claim_0"), Colors::PositiveEffectColor);
}

TEST_F(ObjectivesTest, ASponsorPaysMoneyAndTheTrophyBonusWaitsForTheSeasonsTitles) {
    StartCareer();
    // Half of this marks below that the bonus has been paid, so it has to be far more than the
    // career earns otherwise.
    constexpr int kTrophyBonus = 900'000'000;
    // Both targets are 1, so a single match completes the first while the second still waits for a
    // title.
    Sponsors::Instance->LoadData({{Objective(Objective::kNoID, ObjectiveType::SeasonGames, 1, 5000),
                                   Objective(Objective::kNoID, ObjectiveType::SeasonTrophies, 1, kTrophyBonus)}});
    PlayOneMatch();
    const int money = Money();
    Taps({"sponsors", "claim_SeasonGames"});
    EXPECT_EQ(Money(), money + 5000);

    // After the sponsors have drawn their new list, which is when a title is recorded.
    const Subscription title =
        TimeController::OnSeasonEnded.Subscribe([] { Career().GetSeasons().front().AddInternationalTrophy(); });
    // The second condition ends the play if the bonus never comes; the season checked afterwards
    // tells the two endings apart.
    Bot(*game, /*playsMatches=*/false).PlayUntil([] {
        return Money() > kTrophyBonus / 2 || TimeController::Instance->GetSeason() > 2;
    });
    EXPECT_EQ(TimeController::Instance->GetSeason(), 2);
    EXPECT_EQ(Sponsors::Instance->GetCurrentObjectives().size(), 5u);
}

TEST_F(ObjectivesTest, AChallengeIsClaimedInTheStore) {
    StartCareer();
    LiveChallengeSystem& challenges = *LiveChallengeSystem::Instance;
    const int slot = PlayUntilAChallengeIsComplete();
    // Points into the current list, which has to stay in place until the reward is read after the
    // claim.
    const LiveChallenge* done = &challenges.GetCurrentChallenges()[slot];
    const std::string claim = fmt::format("claim_challenge_{}", slot);
    const int gems = Gems();
    EXPECT_TRUE(challenges.CheckIfComplete(challenges.GetNearestChallenge().value()));
    Taps({"menu_store", "tab_challenges", claim});
    // A reward of nothing would make the next comparison hold without any payment.
    EXPECT_GT(done->GetRewardAmount(), 0);
    EXPECT_EQ(Gems(), gems + done->GetRewardAmount());
    EXPECT_FALSE(game->CanTap(claim));
}

TEST_F(ObjectivesTest, ANewCareerOnTheSameDayKeepsTheDaysClaimsAndIsMeasuredFromItsStart) {
    StartCareer();
    const int slot = PlayUntilAChallengeIsComplete();
    LiveChallengeSystem::Instance->Claim(slot);
    const int seed = LiveChallengeSystem::Instance->GetCurrentSeed();

    // The ways are tried in order on one running test: the second replaces the career that the
    // first one created.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"after retiring",
         [&] {
             Navigation::Instance->OpenMenu(CanvasKey::Retirement);
             Taps({"retire"});
         }},
        {"in place of the saved one, after a restart", [&] { Start(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // As when the day's set appears well into a career.
        LiveChallengeSystem& old = *LiveChallengeSystem::Instance;
        // Moves the starting point of each count to the present, so that a new career that took
        // these values over would be measured wrongly.
        for (const LiveChallenge& challenge : old.GetCurrentChallenges())
            old.ResetChallengeStats(challenge.GetChallengeType());
        leave();
        CreateCareer(*game);
        game->Wait(2);

        LiveChallengeSystem& challenges = *LiveChallengeSystem::Instance;
        const auto& all = challenges.GetCurrentChallenges();
        ASSERT_EQ(challenges.GetCurrentSeed(), seed);
        ASSERT_EQ(all.size(), 5u);
        // The claim belongs to the day and not to the career: the slot claimed in the first career
        // is still claimed, and no other is.
        for (int each = 0; each < 5; ++each) EXPECT_EQ(all[each].GetClaimedStatus(), each == slot) << each;
        const int gems = Gems();
        challenges.Claim(slot);
        EXPECT_EQ(Gems(), gems);

        // What each count must start from: the player's present average rating, the number of
        // seasons on record, or 0 for the other types.
        const auto atStart = [](ChallengeType type) {
            if (type == ChallengeType::RatingIncreased)
                return Career().GetMyPlayer()->GetPlayerStats().GetAverageRating();
            return type == ChallengeType::SeasonsPlayed ? static_cast<int>(Career().GetSeasons().size()) : 0;
        };
        EXPECT_THAT(challenges.GetChallengeStats(), testing::SizeIs(5));
        for (const LiveChallengeStat& stat : challenges.GetChallengeStats())
            EXPECT_EQ(stat._amount, atStart(stat._type));
        // Gives this career a match of its own, so that the next way does not leave an untouched
        // one.
        PlayOneMatch();
    }
}

TEST_F(ObjectivesTest, ChallengesSurviveARestartAndChangeAtSevenInTheEvening) {
    StartCareer();
    game->Wait(2);
    LiveChallengeSystem::Instance->Claim(PlayUntilAChallengeIsComplete());
    const int seed = LiveChallengeSystem::Instance->GetCurrentSeed();
    ASSERT_NE(seed, 0);
    Restart();
    LiveChallengeSystem& challenges = *LiveChallengeSystem::Instance;

    const LocalTime refresh = LiveChallengeSystem::GetNextRefreshTime();
    // Taking off the start of the day leaves the time of day.
    EXPECT_EQ(refresh - std::chrono::floor<std::chrono::days>(refresh), 19h);
    // The clock now stands 90 s before the change. After 80 s there are 10 left and the seed must
    // be the same; after another 80 the change is 70 s past.
    Clock::Skip(refresh - Clock::LocalNow() - 90s);
    game->Wait(80);
    EXPECT_EQ(challenges.GetCurrentSeed(), seed);
    game->Wait(80);
    EXPECT_GT(challenges.GetCurrentSeed(), seed);
    ASSERT_EQ(challenges.GetCurrentChallenges().size(), 5u);
    for (const LiveChallenge& challenge : challenges.GetCurrentChallenges()) {
        EXPECT_EQ(challenges.GetProgress(challenge), 0);
        EXPECT_FALSE(challenge.GetClaimedStatus());  // yesterday's claims stay with yesterday
    }
}

TEST_F(ObjectivesTest, AClaimWhoseCareerCouldNotBeSavedIsNotPaidAgainAfterARestart) {
    StartCareer();
    const int slot = PlayUntilAChallengeIsComplete();
    // Saved before the claim, so that the file holds a career in which the claim has not been
    // paid.
    SaveManager::Instance->SaveData(/*showNotification=*/false);
    // From here every operation on the career's files fails, while other files can still be
    // written.
    Files::InjectFaults([](Files::Operation, std::string_view name) { return name.starts_with("career0.pm"); });
    LiveChallengeSystem::Instance->Claim(slot);
    Files::InjectFaults(nullptr);
    errors.clear();

    Start();
    ContinueCareer(*game);
    game->Wait(2);
    const LiveChallengeSystem& challenges = *LiveChallengeSystem::Instance;
    ASSERT_GT(challenges.GetCurrentChallenges().size(), static_cast<std::size_t>(slot));
    // The claim is remembered although the career went back to its earlier save, so claiming again
    // must pay nothing.
    EXPECT_TRUE(challenges.GetCurrentChallenges()[slot].GetClaimedStatus());
    const int gems = Gems();
    LiveChallengeSystem::Instance->Claim(slot);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(ObjectivesTest, AClaimWhoseGemsCannotBeKeptWaitsAndSaysWhy) {
    constexpr std::string_view kWhy = "not allowed to read your gems and settings";
    StartCareer();
    const int slot = PlayUntilAChallengeIsComplete();
    SaveManager::Instance->SaveData(/*showNotification=*/false);
    // The faults in options are meant for the next start, so the running game has to end first.
    Quit();
    // As when the game last ran as another user: the career is saved, the gems are not.
    options.fileFaults = [](Files::Operation operation, std::string_view name) {
        // The error code is set at each operation, but only reading the preferences is made to
        // fail.
        errno = EACCES;
        return operation == Files::Operation::Read && name.starts_with("preferences");
    };
    Start();
    // Cleared for the later restart. The game now running has already failed to read its
    // preferences and goes on refusing claims.
    options.fileFaults = {};
    ContinueCareer(*game);
    // The start shows the reason as well. It has to be gone first, or the check after the claims
    // could find the old message.
    ASSERT_TRUE(game->WaitUntil([&] { return !game->Shows(kWhy); }, 20));
    errors.clear();

    const int gems = Gems();
    Objective objective(Objective::kNoID, ObjectiveType::SeasonGames, 1, 10);
    EXPECT_FALSE(ObjectiveManager::Claim(objective, /*isSponsor=*/false));
    EXPECT_FALSE(objective.IsClaimed());
    LiveChallengeSystem::Instance->Claim(slot);
    EXPECT_FALSE(LiveChallengeSystem::Instance->GetCurrentChallenges()[slot].GetClaimedStatus());
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(game->Shows(kWhy));
    // Saves the career with the challenge complete and unclaimed, so that it can still be claimed
    // after the restart.
    SaveManager::Instance->SaveData(/*showNotification=*/false);

    // Once the gems can be kept, the claim is paid.
    Restart();
    const LiveChallenge& challenge = LiveChallengeSystem::Instance->GetCurrentChallenges()[slot];
    ASSERT_FALSE(challenge.GetClaimedStatus());
    const int before = Gems();
    LiveChallengeSystem::Instance->Claim(slot);
    EXPECT_EQ(Gems(), before + challenge.GetRewardAmount());
}

}  // namespace
}  // namespace pitchmoor
