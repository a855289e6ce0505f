#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "world/competition_kinds.h"

namespace pitchmoor {

class PlayableFixtureContext;
class Text;
struct ChatTexts;

/// What a post says of the match.
struct FeaturedMatch {
    std::string home;
    std::string away;
    int homeGoals = 0;
    int awayGoals = 0;
    CompetitionType competition = CompetitionType::League;

    static FeaturedMatch Of(const PlayableFixtureContext& context);
};

/// A fan's post about a notably good or poor match of the user's, written by the chat service. It hides its node
/// when there is no service, nothing to write about, or no usable answer.
class FeaturedTweet : public Component {
public:
    explicit FeaturedTweet(Node& node);

    void GenerateTweet(const FeaturedMatch& match, int goals, int assists, float rating);
    /// Also drops a post that is still on its way.
    void Hide();
    static std::string GenerateInstructions(const ChatTexts& texts, const FeaturedMatch& match, int goals, int assists,
                                            float rating);

private:
    void ShowReply(const std::optional<std::string>& reply, const std::string& error);
    void SetLoading(bool loading);

    Text* _userHandle = nullptr;
    Text* _tweetContent = nullptr;
    Node* _loading = nullptr;
    Node* _content = nullptr;
    /// Tells the answer for this match from a late one for the last.
    int _postNumber = 0;
};

}  // namespace pitchmoor
