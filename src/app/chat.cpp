/*
 * Creates the chat manager before the conversation screen, because the view takes that manager as
 * an argument when it is added.
 */
#include "app/areas.h"
#include "progression/chat/ai_conversation.h"
#include "shell/navigation.h"

namespace pitchmoor {

void AddChat(Node& scene) {
    auto& chat = scene.AddChild("Chat").Add<ChatManager>(ChatClient::Settings::FromEnvironment());
    Navigation::Instance->AddScreen(CanvasKey::Conversation).Add<AIConversation>(chat);
}

}  // namespace pitchmoor
