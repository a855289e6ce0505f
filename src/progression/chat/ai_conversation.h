#pragma once

#include <string>
#include <vector>

#include "progression/chat/chat_lines.h"
#include "progression/chat/chat_manager.h"
#include "shell/settable.h"
#include "world/people/personality_trait.h"

namespace pitchmoor {

class PageView;
class Person;
class TextField;

enum class ChatPartner { Manager, Teammate, Press };

/// Whom a conversation is with.
struct ConversationPartner {
    ChatPartner role = ChatPartner::Manager;
    std::string name;
    std::string clubName;
    int relationshipLevel = 0;
    std::vector<PersonalityTrait> traits;

    /// Someone at the user's club.
    static ConversationPartner Of(const Person& person, ChatPartner role);
};

/// The screen on which the user types to his manager or a team-mate, and the chat service answers for them.
class AIConversation : public Component, public ISettable {
public:
    AIConversation(Node& root, ChatManager& chatManager);

    /// Takes a `ConversationPartner`, and starts afresh with him.
    void SetData(const ScreenData& data) override;
    void StartConversation(const ConversationPartner& partner);
    /// Sends what has been typed.
    void SendMessage();

    /// Fills in the user's club.
    static std::string PersonalizeInstructions(std::string_view text);

private:
    void OnCreate() override;
    std::string ComposePrompt(const ConversationPartner& partner) const;
    /// Whatever goes wrong, the partner answers by taking his leave.
    void GetResponse(const std::string& text, std::function<void(const AIChatResponse&)> answer);
    void SpawnMessage(std::string_view text, ChatSender sender);
    void SpawnChatAction(ChatAction action);
    void SpawnChatActionObject(std::string_view term);
    void ScrollToLatest();
    void ToggleInteractibility(bool on);

    ChatManager& _chatManager;
    PageView* _page = nullptr;
    Node* _messageRoot = nullptr;
    Node* _inputRow = nullptr;
    TextField* _input = nullptr;
    Node* _returnButton = nullptr;

    std::string _prompt;
    Conversation _messages;
    /// Tells an answer to this conversation from a late one to the last.
    int _conversationNumber = 0;
};

}  // namespace pitchmoor
