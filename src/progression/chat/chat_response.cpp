/*
 * Turns the service's loosely written replies into typed values, and throws DataError where they
 * make no sense, so that a caller can fall back in one place.
 */
#include "progression/chat/chat_response.h"

#include "engine/core/log.h"
#include "engine/io/json_fields.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

// The service may give the name or the number: "MAKE_CAPTAIN" and "2" come to the same action.
ChatAction ParseAction(const std::string& text) {
    if (const auto named = ParseEnum<ChatAction>(text)) return *named;
    if (const auto number = ParseInt(text)) {
        const auto action = static_cast<ChatAction>(*number);
        // The cast takes any int, so a 9 is caught here by having no name.
        if (!NameOf(action).empty()) return action;
    }
    throw DataError(fmt::format("'{}' is no chat action.", text));
}

}  // namespace

AIChatResponse AIChatResponse::From(const AIChatResponseRaw& raw) {
    const auto action = ParseAction(Trim(raw.ChatAction));
    const auto change = ParseInt(Trim(raw.RelationshipChange));
    if (!change) throw DataError(fmt::format("'{}' is no relationship change.", raw.RelationshipChange));
    return {raw.TextResponse, action, *change};
}

MatchTweet MatchTweet::FromContent(std::string_view content) {
    const std::string json = Trim(ReplaceAll(ReplaceAll(content, "```", ""), "json", ""));
    Log::Info("{}", json);

    MatchTweet post;
    ReadJson(ParseJson(json, "post"), post, "post");
    // Of the three fields only this one is checked for being blank.
    if (IsBlank(post.tweet)) throw DataError("The post is empty.");
    Log::Info("Tweet: {}", post.tweet);
    Log::Info("Handle: {}", post.handle);
    Log::Info("Username: {}", post.username);
    return post;
}

}  // namespace pitchmoor
