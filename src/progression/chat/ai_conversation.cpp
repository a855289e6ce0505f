/*
 * Runs a chat screen between the user and one partner. StartConversation fills in the prompt and
 * seeds _messages with it, SendMessage adds what the user typed and asks the ChatManager, and the
 * answer returns later as a bubble, perhaps with a note on what the partner did. _messages carries
 * the exchange so far, so a request has the earlier turns in it. A failed or unreadable reply
 * becomes a farewell that ends the conversation, so the screen needs no separate error state.
 */
#include "progression/chat/ai_conversation.h"

#include "career/announcements.h"
#include "career/game_manager.h"
#include "engine/core/log.h"
#include "engine/graphics/rich_text.h"
#include "engine/io/fields.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "progression/chat/trait_names.h"
#include "shell/kit.h"
#include "world/extensions.h"

namespace pitchmoor {
namespace {

constexpr int kLongestMessage = 200;
// Indexed by ChatPartner, so it must keep that enum's order and length.
constexpr const char* kPartnerNames[] = {"Manager", "Teammate", "Press"};

// A missing reply is thrown as the same DataError that a malformed one raises in From, so both end
// in the one handler.
AIChatResponse Understand(const std::optional<AIChatResponseRaw>& raw, const std::string& error) try {
    if (!raw) throw DataError(error);
    Log::Info("{}", raw->TextResponse);
    return AIChatResponse::From(*raw);
} catch (const DataError& failure) {
    Log::Error("Chat: {}", failure.what());
    return {Localization::Translate("chat_partner_left"), ChatAction::END_CONVERSATION, 0};
}

}  // namespace

ConversationPartner ConversationPartner::Of(const Person& person, ChatPartner role) {
    return {role, person.GetFullName(), GameManager::Instance->GetCurrentClubName(), person.GetRelationshipLevel(),
            person.GetPersonalityTraits()};
}

AIConversation::AIConversation(Node& root, ChatManager& chatManager) : Component(root), _chatManager(chatManager) {
    _page = &Page(root, {}, EmptyNote("forum", Term("chat_intro")), List().Ref(_messageRoot),
                  Footer(Line(TextInput("message", Term("chat_placeholder"), kLongestMessage, _input).Grow(),
                              IconButton("send", "send", ButtonLook::Primary).OnClick([this] { SendMessage(); }))
                             .Ref(_inputRow),
                         PrimaryButton("leave", Term("chat_leave"))
                             .OnClick([] { OpenScreen(CanvasKey::Relationships); })
                             .Ref(_returnButton)));
}

void AIConversation::OnCreate() {
    Listen(_input->OnSubmit, this, &AIConversation::SendMessage);
}

void AIConversation::SetData(const ScreenData& data) {
    // The pointer form of any_cast gives null for data of another type, which then leaves the
    // screen as it was.
    if (const auto* partner = std::any_cast<ConversationPartner>(&data)) StartConversation(*partner);
}

void AIConversation::StartConversation(const ConversationPartner& partner) {
    Log::Info("{}", kPartnerNames[static_cast<int>(partner.role)]);
    _prompt = ComposePrompt(partner);
    Log::Info("{}", _prompt);
    _messages = {{"user", _prompt}};
    // Answers still on their way carry the old number and are dropped by the callback in
    // SendMessage.
    ++_conversationNumber;

    _page->SetTitle(EscapeMarkup(partner.name));
    _messageRoot->DestroyChildren();
    _input->SetText({});
    ToggleInteractibility(true);
}

std::string AIConversation::ComposePrompt(const ConversationPartner& partner) const {
    std::string traits;
    for (const PersonalityTrait trait : partner.traits) traits.append(TraitName(trait)).append(" ");

    const ChatTexts& texts = _chatManager.GetTexts();
    // Only Manager has instructions of its own here; the other roles take the teammate's.
    return FillPlaceholders(
        partner.role == ChatPartner::Manager ? texts._managerInstructions : texts._teammateInstructions,
        {{"NAME", partner.name},
         {"PLAYERTEAM", partner.clubName},
         {"RELATIONSHIPLEVEL", std::to_string(partner.relationshipLevel)},
         {"TRAITS", traits},
         {"PLAYERNAME", GameManager::Instance->GetMyPlayer()->GetFullName()}});
}

std::string AIConversation::PersonalizeInstructions(std::string_view text) {
    return ReplaceAll(text, "{PLAYERTEAM}", GameManager::Instance->GetCurrentClubName());
}

void AIConversation::SendMessage() {
    // Copied, because the field is emptied before the text is used.
    const std::string text = _input->GetText();
    if (text.empty()) return;
    _input->SetText({});
    _messages.push_back({"user", text});
    SpawnMessage(text, ChatSender::User);

    // One screen serves one partner after another: if a question goes out in conversation 3 and
    // the user then starts 4, the answer still holds 3 and must not land in the new list. The
    // input stays open while waiting, so several answers of one conversation may be outstanding,
    // and each is accepted.
    GetResponse(text, Guard([this, number = _conversationNumber](const AIChatResponse& reply) {
                    if (number != _conversationNumber) return;
                    _messages.push_back({"system", reply.TextResponse});
                    SpawnMessage(reply.TextResponse, ChatSender::AI);
                    SpawnChatAction(reply.ChatAction);
                }));
}

void AIConversation::GetResponse(const std::string& text, std::function<void(const AIChatResponse&)> answer) {
    _chatManager.GetResponse(
        _messages, PersonalizeInstructions(_prompt), text,
        [answer = std::move(answer)](const auto& raw, const std::string& error) { answer(Understand(raw, error)); });
}

void AIConversation::SpawnMessage(std::string_view text, ChatSender sender) {
    _messageRoot->AddChild().Add<RelationChatMessage>(sender).SetText(text);
    ScrollToLatest();
}

void AIConversation::SpawnChatAction(ChatAction action) {
    switch (action) {
        case ChatAction::CONTINUE: return;
        // The only action that closes the input; after the others the user can go on typing.
        case ChatAction::END_CONVERSATION: ToggleInteractibility(false); return SpawnChatActionObject("chat_ended");
        case ChatAction::MAKE_CAPTAIN: return SpawnChatActionObject("chat_made_captain");
        case ChatAction::TO_STARTER: return SpawnChatActionObject("chat_to_starter");
        case ChatAction::TO_SUB: return SpawnChatActionObject("chat_to_bench");
        case ChatAction::TO_RESERVES: return SpawnChatActionObject("chat_to_reserves");
    }
}

void AIConversation::SpawnChatActionObject(std::string_view term) {
    _messageRoot->AddChild().Add<ChatActionObject>().SetText(Localization::Translate(term));
    ScrollToLatest();
}

void AIConversation::ScrollToLatest() {
    // The line just added counts towards the scroll range only once the layout is rebuilt.
    Extensions::RefreshLayoutGroupsImmediateAndRecursive(*_messageRoot);
    _page->GetScroll().ScrollToEnd();
}

// Exactly one of the two is active: the input while the conversation runs, the way out once it is
// over.
void AIConversation::ToggleInteractibility(bool on) {
    _inputRow->SetActive(on);
    _returnButton->SetActive(!on);
}

}  // namespace pitchmoor
