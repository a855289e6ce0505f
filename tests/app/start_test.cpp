/*
 * Checks how a game starts, quits and copes with bad surroundings, and how the text driver reports
 * on it. The tests change the fixture's options before a start, or work on a running game through
 * RunCommand, whose answers are JSON text. Errors that a test provokes on purpose are cleared
 * before it ends.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/game_test.h"
#include "driver/commands.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core/scene.h"
#include "engine/io/fields.h"
#include "shell/celebration.h"
#include "shell/navigation.h"

namespace pitchmoor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using StartTest = GameTest;

TEST_F(StartTest, AGameLeavesNothingBehindForTheNext) {
    // The second run starts in the same process, so it also shows that a start works after a quit.
    for (int run = 0; run < 2; ++run) {
        Start();
        game->Wait(1);
        // The quit comes while a celebration is up, so it has to end one in mid-show.
        Celebration::Instance->ShowCelebration(NewsType::trophy, "Champions", "At last");
        Quit();

        EXPECT_FALSE(Celebration::IsRunning);
        EXPECT_EQ(Navigation::Instance, nullptr);
        EXPECT_EQ(Canvas::Instance, nullptr);
        // A listener left behind here would be called for an object that went with its game.
        EXPECT_EQ(Navigation::OnScreenChanged.ListenerCount(), 0);
        EXPECT_EQ(Localization::OnLanguageChanged.ListenerCount(), 0);
    }
}

TEST_F(StartTest, MissingAssetsEndTheStartWithAClearMessage) {
    EngineOptions withoutAssets = options;
    withoutAssets.assetFolder += "/nowhere";
    EXPECT_THAT([&] { Game{withoutAssets}; }, ThrowsMessage<DataError>(HasSubstr("asset folder")));
}

TEST_F(StartTest, AnUnwritableDataFolderStillPlaysAndThePlayerIsToldThatNothingIsSaved) {
    // A device file is no folder, so nothing can be created beneath it, whatever rights the test
    // runs with.
    options.dataFolder = "/dev/null/data";
    Start();
    EXPECT_TRUE(game->WaitUntil([&] { return game->Shows("career will not be saved"); }, 10));
    CreateCareer(*game);
    EXPECT_TRUE(game->WaitUntil([&] { return game->Shows("could not be saved"); }, 10));
    Quit();
    EXPECT_FALSE(errors.empty());
    errors.clear();
}

TEST_F(StartTest, TheDriverAnswersABadCommandAndGoesOn) {
    Start();
    for (const char* line :
         {"", "dance", "wait soon", "tap nothing", "drag 1 2", "type \xff", "shot /dev/null/a.png"}) {
        // Only the start of the answer is compared, as the wording of the error differs from line
        // to line. The byte \xff is not valid UTF-8.
        EXPECT_THAT(RunCommand(*game, line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_EQ(RunCommand(*game, "wait 0.5"), R"({"ok":true})");
}

TEST_F(StartTest, TheDriverSeesATextThatHadNoRoom) {
    StartCareer();
    const auto cutNamed = [&](std::string_view name) {
        const std::string answer = RunCommand(*game, "see");
        const std::size_t at = answer.find(fmt::format(R"("name":"{}")", name));
        // The search for the cut mark must end within the same widget: a mark found after the next
        // closing brace belongs to a later one. With no mark at all, find gives npos, which is
        // never the smaller.
        return at != answer.npos && answer.find(R"("cut":true)", at) < answer.find('}', at);
    };
    EXPECT_FALSE(cutNamed("week"));
    for (Text* text : Scene::FindAll<Text>()) {
        if (text->GetNode().GetName() == "week") text->SetPlainText(std::string(300, 'W'));
    }
    EXPECT_TRUE(cutNamed("week"));
}

}  // namespace
}  // namespace pitchmoor
