/*
 * Shows one generated post about a match, or nothing. GenerateTweet hides the card, decides
 * whether the match deserves a post, then shows a loading line and asks the ChatManager; ShowReply
 * later replaces that line with the post or hides the card again. _postNumber ties an answer to
 * its request, since more than one may be under way.
 */
#include "progression/chat/featured_tweet.h"

#include "career/game_manager.h"
#include "competitions/playable_fixture_context.h"
#include "engine/core/log.h"
#include "engine/graphics/rich_text.h"
#include "engine/io/fields.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "progression/chat/chat_manager.h"
#include "shell/kit/basics.h"
#include "world/local_names.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {
using namespace Theme;

FeaturedMatch FeaturedMatch::Of(const PlayableFixtureContext& context) {
    // A null club gives an empty name.
    const auto nameOf = [](const ClubDefinitionSO* club) { return club ? LocalName(*club) : std::string(); };
    // The competition goes by elimination: whatever is neither domestic league nor domestic cup
    // counts as International.
    return {nameOf(context.GetHomeClub()), nameOf(context.GetAwayClub()), context.GetFixture().GetHomeGoals(),
            context.GetFixture().GetAwayGoals(),
            context.IsDomesticLeague() ? CompetitionType::League
            : context.IsDomesticCup()  ? CompetitionType::Cup
                                       : CompetitionType::International};
}

FeaturedTweet::FeaturedTweet(Node& node) : Component(node) {
    Mount(node,
          Card(Row(Emblem("chat_bubble", kGem).SelfY(Align::Start),
                   Label(Term("chat_post_loading"), kSmall).Grow().Ref(_loading),
                   Lines(Label(_userHandle, kSmall.OneLine()), Label(_tweetContent).Named("post")).Grow().Ref(_content))
                   .Gap(kGap)));
}

void FeaturedTweet::GenerateTweet(const FeaturedMatch& match, int goals, int assists, float rating) {
    // Comes first so that each early return below leaves the card hidden and the previous match's
    // answer unwanted.
    Hide();
    ChatManager* chat = ChatManager::FindAvailable();
    if (!chat) return;
    const ChatTexts& texts = chat->GetTexts();
    // With bounds of 5 and 8, say, a 6.5 is passed over, while exactly 5 or 8 still gets a post.
    if (rating > texts._lowRatingForTweet && rating < texts._highRatingForTweet) return;
    if (match.competition == CompetitionType::NationalTeamFriendly) return;

    GetNode().SetActive(true);
    SetLoading(true);
    // The number is read after Hide has raised it: if this is post 4, a further Hide or
    // GenerateTweet makes it 5, and the answer holding 4 is ignored.
    chat->GetResponse(GenerateInstructions(texts, match, goals, assists, rating),
                      Guard([this, number = _postNumber](const auto& reply, const std::string& error) {
                          if (number == _postNumber) ShowReply(reply, error);
                      }));
}

void FeaturedTweet::Hide() {
    ++_postNumber;
    GetNode().SetActive(false);
}

std::string FeaturedTweet::GenerateInstructions(const ChatTexts& texts, const FeaturedMatch& match, int goals,
                                                int assists, float rating) {
    const GameManager& career = *GameManager::Instance;
    return FillPlaceholders(texts._instructionsTemplate,
                            {{"HOME", match.home},
                             {"AWAY", match.away},
                             {"SCORE", fmt::format("{}-{}", match.homeGoals, match.awayGoals)},
                             {"NAME", career.GetMyPlayer()->GetFullName()},
                             {"PLAYERTEAM", career.GetCurrentClubName()},
                             {"GOALS", std::to_string(goals)},
                             {"ASSISTS", std::to_string(assists)},
                             {"RATING", FormatDecimal(rating, 1)}});
}

void FeaturedTweet::ShowReply(const std::optional<std::string>& reply, const std::string& error) try {
    if (!reply) throw DataError(error);
    // Parsed before the loading line goes, so a bad reply does not uncover an empty post.
    const MatchTweet post = MatchTweet::FromContent(*reply);
    SetLoading(false);
    _tweetContent->SetPlainText(post.tweet);
    // This label reads markup for the bold handle, so the service's own words must be escaped; the
    // tweet is set as plain text instead.
    _userHandle->SetText(fmt::format("<b>{}</b> {}", EscapeMarkup(post.handle), EscapeMarkup(post.username)));
} catch (const DataError& failure) {
    Log::Error("Chat: No post. {}", failure.what());
    Hide();
}

void FeaturedTweet::SetLoading(bool loading) {
    _loading->SetActive(loading);
    _content->SetActive(!loading);
}

}  // namespace pitchmoor
