#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace pitchmoor {

/// What the partner does with an answer. It is shown, and changes nothing in the career.
enum class ChatAction { CONTINUE, END_CONVERSATION, MAKE_CAPTAIN, TO_STARTER, TO_SUB, TO_RESERVES };

constexpr auto EnumNames(ChatAction) {
    using enum ChatAction;
    return std::to_array<EnumName<ChatAction>>({{CONTINUE, "CONTINUE"},
                                                {END_CONVERSATION, "END_CONVERSATION"},
                                                {MAKE_CAPTAIN, "MAKE_CAPTAIN"},
                                                {TO_STARTER, "TO_STARTER"},
                                                {TO_SUB, "TO_SUB"},
                                                {TO_RESERVES, "TO_RESERVES"}});
}

/// A partner's answer as the service wrote it.
struct AIChatResponseRaw {
    std::string TextResponse;
    std::string ChatAction;
    std::string RelationshipChange;
};

/// A partner's answer, understood.
struct AIChatResponse {
    std::string TextResponse;
    pitchmoor::ChatAction ChatAction = pitchmoor::ChatAction::CONTINUE;
    int RelationshipChange = 0;

    /// Throws `DataError` for an unknown action, or a change that is no whole number.
    static AIChatResponse From(const AIChatResponseRaw& raw);
};

/// A post about a match, as the service wrote it.
struct MatchTweet {
    std::string tweet;
    std::string handle;
    std::string username;

    /// From a JSON object, which may stand in a code fence. Throws `DataError` when it holds no post.
    static MatchTweet FromContent(std::string_view content);

    template <class Archive>
    void Fields(Archive& field) {
        field("tweet", tweet);
        field("handle", handle);
        field("username", username);
    }
};

}  // namespace pitchmoor
