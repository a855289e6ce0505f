#pragma once

#include <functional>
#include <optional>
#include <string>

#include "progression/chat/chat_response.h"
#include "progression/chat/chat_texts.h"
#include "services/chat_client.h"

namespace pitchmoor {

/// Words the game's requests to the chat service and reads the replies. Every answer comes on a later frame, so
/// `Guard` it.
class ChatManager : public Component {
public:
    /// The error says why there is no value.
    template <class Value>
    using Answer = std::function<void(const std::optional<Value>& value, const std::string& error)>;

    ChatManager(Node& node, ChatClient::Settings service);

    /// The scene's manager when it has a service to ask; null otherwise, and nothing of the chat is offered then.
    static ChatManager* FindAvailable();
    const ChatTexts& GetTexts() const { return _texts; }

    // These put the instructions in front of the text while the manager's own conversation is empty.
    /// Appends the text to the conversation and sends all of it.
    void GetResponse(Conversation& conversation, const std::string& instructions, const std::string& sentText,
                     Answer<AIChatResponseRaw> answer);
    /// Sends the authored text alone.
    void GetResponse(const std::string& instructions, Answer<std::string> answer);

    // Its own conversation
    /// Sends the authored text, and keeps and logs the reply.
    void SendMessage();
    void ClearMessages() { _messages.clear(); }

    /// Reads the first flat JSON object of a reply. Throws `DataError` without one.
    static AIChatResponseRaw GetAIChatResponseFromContent(std::string_view content);

private:
    ChatMessage Instructed(const std::string& instructions, const std::string& text) const;
    void Request(const Conversation& conversation, Answer<ChatMessage> answer);

    ChatClient& _api;
    ChatTexts _texts;
    Conversation _messages;
};

}  // namespace pitchmoor
