/*
 * Runs the chat with the manager and the posts about matches against a local server that hands out
 * prepared replies. The fixture points the game to that server through environment variables,
 * which must be set before the career starts. Requests run on real time, so the tests step the
 * game until an answer shows or a limit passes. They check both what the user sees and what was
 * sent.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "engine/core/scene.h"
#include "engine/io/json_fields.h"
#include "progression/chat/ai_conversation.h"
#include "progression/chat/featured_tweet.h"
#include "progression/events/users_manager.h"
#include "shell/navigation.h"
#include "support/loopback_server.h"
#include "world/people/manager.h"

namespace pitchmoor {
namespace {

using testing::HasSubstr;
using Reply = LoopbackServer::Reply;

constexpr const char* kKey = "key-for-the-test";

// Wraps a text in the shape of a chat completion, where the answer sits in the message of the
// first choice.
Reply Says(const std::string& content) {
    const Json choice = {{"message", {{"role", "assistant"}, {"content", content}}}};
    return {200, ToText({{"choices", Json::array({choice})}})};
}

class ChatTest : public GameTest {
protected:
    // Environment variables belong to the process and would otherwise reach the tests that follow.
    ~ChatTest() override {
        unsetenv("PITCHMOOR_CHAT_ENDPOINT");
        unsetenv("PITCHMOOR_CHAT_KEY");
    }

    /// The service gives these in turn.
    void StartWithService(std::vector<Reply> replies) {
        // The handler owns a copy of the replies and its own counter; at() throws if the game asks
        // more often than the test planned.
        server.emplace([replies, next = std::size_t{0}](const auto&) mutable { return replies.at(next++); });
        setenv("PITCHMOOR_CHAT_ENDPOINT", server->Url().c_str(), /*overwrite=*/1);
        setenv("PITCHMOOR_CHAT_KEY", kKey, /*overwrite=*/1);
        StartCareer();
    }

    /// The service runs on the real clock.
    bool Eventually(const std::function<bool()>& condition) {
        // Twenty real seconds at most. The game is stepped meanwhile, since nothing in it would
        // move on by itself.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < limit) game->Step();
        return condition();
    }
    bool Answers(std::string_view text) {
        return Eventually([&] { return game->Shows(text); });
    }

    void TalkToManager() { Taps({"menu_player", "relations", "talk_manager"}); }
    void Send(const std::string& text) {
        Taps({"message"});
        game->Type(text);
        Taps({"send"});
    }
    FeaturedTweet& PlayMatch() {
        Taps({"advance", "simulate"});
        EXPECT_TRUE(game->WaitUntil([&] { return game->GetScreen() == "Postmatch"; }, 15));
        // A match without a post leaves the object inactive, so inactive ones have to be searched
        // too.
        return *Scene::Find<FeaturedTweet>(Inactive::Include);
    }

    std::optional<LoopbackServer> server;
};

// The two replies differ on purpose: one is fenced, with a named action and the change as text;
// the other stands in prose, with a numbered action and a plain number.
TEST_F(ChatTest, AConversationShowsAnswersAsWrittenAndChangesNothing) {
    StartWithService({Says("```json\n{\"TextResponse\": \"<b>Bench</b>.\", \"ChatAction\": \"TO_SUB\", "
                           "\"RelationshipChange\": \"-5\"}\n```"),
                      Says(R"(Here: {"TextResponse": "Off you go.", "ChatAction": "1", "RelationshipChange": 0})")});
    const int relationship = FindUsersManager()->GetRelationshipLevel();
    TalkToManager();

    // Sent with nothing typed; the request count below shows that this reached no server.
    Taps({"send"});
    Send("Do I start?");
    ASSERT_TRUE(Answers("<b>Bench</b>."));
    EXPECT_TRUE(game->Shows("MOVED TO BENCH"));
    EXPECT_FALSE(game->CanTap("leave"));
    Send("Why?");
    ASSERT_TRUE(Answers("Off you go."));
    // This answer closes the talk: leaving becomes possible and sending does not.
    EXPECT_TRUE(game->CanTap("leave"));
    EXPECT_FALSE(game->CanTap("send"));
    EXPECT_EQ(FindUsersManager()->GetRelationshipLevel(), relationship);

    const auto requests = server->GetRequests();
    ASSERT_EQ(requests.size(), 2) << "the empty message was not sent";
    EXPECT_THAT(requests[1].head, HasSubstr(std::string("Bearer ") + kKey));
    const Json messages = ParseJson(requests[1].body, "request").at("messages");
    // The first message must name the manager and hold no brace, which would be left over from an
    // unfilled placeholder.
    EXPECT_THAT(messages[0].at("content").get<std::string>(),
                testing::AllOf(HasSubstr(FindUsersManager()->GetFullName()), testing::Not(HasSubstr("{"))));
    // The earlier answer goes back word for word, markup included, as part of the history.
    EXPECT_EQ(messages[3], Json({{"role", "system"}, {"content", "<b>Bench</b>."}}));
}

TEST_F(ChatTest, AnyFailureEndsTheConversationPolitelyAndLeaksNoKey) {
    // Ordered from the outside in: a refused request, a body that is no JSON, no choices, no
    // object in the text, a text of the wrong type, two actions that are not accepted and a change
    // that is no whole number.
    const std::vector<Reply> failures = {
        {401, std::string("Wrong key: ") + kKey},
        {200, kKey},
        {200, R"({"choices": []})"},
        Says("No object here."),
        Says(R"({"TextResponse": {"nested": 1}})"),
        Says(R"({"TextResponse": "Hm.", "ChatAction": "DANCE", "RelationshipChange": "1"})"),
        Says(R"({"TextResponse": "Hm.", "ChatAction": "6", "RelationshipChange": "1"})"),
        Says(R"({"TextResponse": "Hm.", "ChatAction": "CONTINUE", "RelationshipChange": "1.5"})"),
    };
    StartWithService(failures);
    for (const Reply& failure : failures) {
        TalkToManager();
        Send("Hello");
        ASSERT_TRUE(Answers("I need to go.")) << failure.body;
        EXPECT_TRUE(game->CanTap("leave"));
        // Demands exactly one error per failure and empties the list for the next round. The first
        // two replies contain the key, so quoting them in full would show up here.
        EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::Not(HasSubstr(kKey)))) << failure.body;
    }
}

TEST_F(ChatTest, OnlyANotableMatchGetsAPostAndAFailedOneIsHidden) {
    const Reply post = Says("```json\n{\"tweet\": \"What a <b>goal\", \"handle\": \"Ada\", \"username\": \"@ada\"}```");
    StartWithService({post, post, Says("Sorry, no.")});
    FeaturedTweet& tweet = PlayMatch();
    const auto shows = [&] { return tweet.GetNode().IsActiveSelf(); };
    // Whether the simulated match earned a post is open. If not, this call asks for one, so the
    // first reply is used up either way.
    if (!shows()) tweet.GenerateTweet({}, 0, 0, 5);
    ASSERT_TRUE(Answers("Ada @ada"));

    const FeaturedMatch match{"Ayle", "Brigg", 3, 1};
    // 7.9 here and 8 below enclose the upper bound: the same match and numbers get a post only at
    // 8.
    tweet.GenerateTweet(match, 2, 1, 7.9f);
    EXPECT_FALSE(shows());
    // A friendly gets none even at 9.
    tweet.GenerateTweet({.competition = CompetitionType::NationalTeamFriendly}, 2, 1, 9);
    EXPECT_FALSE(shows());
    tweet.GenerateTweet(match, 2, 1, 8);
    ASSERT_TRUE(Answers("What a <b>goal"));
    EXPECT_THAT(server->GetRequests().back().body, HasSubstr("Ayle against Brigg has just ended 3-1"));

    // A rating of 3 is notable as well, so this takes the third reply, which holds no post.
    tweet.GenerateTweet(match, 0, 0, 3);
    EXPECT_TRUE(Eventually([&] { return !shows(); }));
    EXPECT_EQ(std::exchange(errors, {}).size(), 1);
}

TEST_F(ChatTest, WithoutAServiceThereIsNoPost) {
    // The variable may be set outside the tests.
    unsetenv("PITCHMOOR_CHAT_ENDPOINT");
    StartCareer();
    FeaturedTweet& tweet = PlayMatch();
    tweet.GenerateTweet({}, 3, 0, 10);
    EXPECT_FALSE(tweet.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace pitchmoor
