/*
 * Sends conversations through a ChatClient and turns the replies into text or a raw answer. All of
 * them go through Request, which boils a completion down to its first message or an error; the
 * callbacks then read it, pass it on or store it. _messages is filled by SendMessage alone, yet it
 * also decides whether Instructed puts the instructions in front of a text.
 */
#include "progression/chat/chat_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/json_fields.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr const char* kModel = "gpt-4o-mini";
// Both a message and a marker: SendMessage compares errors with it, because Request has logged
// this case already.
constexpr const char* kNoChoice = "No text was generated from this prompt.";

/// A number counts as its digits, since the service does not always quote one.
std::string TextField(const Json& object, const char* name) {
    const auto field = object.find(name);
    if (field == object.end() || field->is_null()) return {};
    if (field->is_structured()) throw DataError(fmt::format("The reply's {} is no text.", name));
    return field->is_string() ? field->get<std::string>() : field->dump();
}

}  // namespace

ChatManager::ChatManager(Node& node, ChatClient::Settings service)
    : Component(node),
      _api(node.AddChild("Client").Add<ChatClient>(std::move(service))),
      _texts(LoadAsset<ChatTexts>("tuning/chat.json")) {}

ChatManager* ChatManager::FindAvailable() {
    auto* manager = Scene::Find<ChatManager>();
    return manager && manager->_api.IsConfigured() ? manager : nullptr;
}

void ChatManager::GetResponse(Conversation& conversation, const std::string& instructions, const std::string& sentText,
                              Answer<AIChatResponseRaw> answer) {
    conversation.push_back(Instructed(instructions, sentText));
    Request(conversation, [answer = std::move(answer)](const std::optional<ChatMessage>& reply, std::string error) {
        std::optional<AIChatResponseRaw> raw;
        try {
            if (reply) raw = GetAIChatResponseFromContent(reply->content);
        } catch (const DataError& failure) {
            error = failure.what();
        }
        // Called outside the try, so a DataError thrown by the receiver is not mistaken for a bad
        // reply and the receiver is not called twice.
        answer(raw, error);
    });
}

void ChatManager::GetResponse(const std::string& instructions, Answer<std::string> answer) {
    Request({Instructed(instructions, _texts._textToSend)},
            [answer = std::move(answer)](const std::optional<ChatMessage>& reply, const std::string& error) {
                answer(reply ? std::optional(reply->content) : std::nullopt, error);
            });
}

void ChatManager::SendMessage() {
    // Stays in the list even if the request fails; from here until ClearMessages, Instructed
    // leaves the instructions out.
    _messages.push_back({"user", _texts._textToSend});
    Request(_messages, [this](const std::optional<ChatMessage>& reply, const std::string& error) {
        if (reply) {
            _messages.push_back(*reply);
            Log::Info("{}", reply->content);
        } else if (error != kNoChoice) {
            Log::Error("Chat: {}", error);
        }
    });
}

// Takes what lies between the first '{' and the next, which is why the object must be flat. With
// {"ChatAction": 0} in a code fence, the split yields the opening fence and then "ChatAction": 0}
// with the closing fence; the brace is put back and all that follows the last '}' is cut off.
AIChatResponseRaw ChatManager::GetAIChatResponseFromContent(std::string_view content) {
    const std::vector<std::string> pieces = Split(ReplaceAll(Trim(content), "json", ""), '{');
    if (pieces.size() < 2) throw DataError("The reply holds no JSON object.");
    // Split has consumed the brace. If no '}' follows, rfind gives npos, npos + 1 wraps to 0, and
    // ParseJson is handed an empty text.
    const std::string piece = "{" + pieces[1];
    Log::Info("{}", piece);

    // The end of a code fence may follow the object.
    const Json object = ParseJson(piece.substr(0, piece.rfind('}') + 1), "reply");
    AIChatResponseRaw raw{TextField(object, "TextResponse"), TextField(object, "ChatAction"),
                          TextField(object, "RelationshipChange")};
    Log::Info("{}", raw.ChatAction);
    return raw;
}

ChatMessage ChatManager::Instructed(const std::string& instructions, const std::string& text) const {
    return {"user", _messages.empty() ? instructions + text : text};
}

void ChatManager::Request(const Conversation& conversation, Answer<ChatMessage> answer) {
    _api.Complete(kModel, conversation, [answer = std::move(answer)](const ChatCompletion& completion) {
        // An error wins over any choices that came with it.
        if (!completion.error.empty()) return answer(std::nullopt, completion.error);
        if (completion.choices.empty()) {
            Log::Warning("{}", kNoChoice);
            return answer(std::nullopt, kNoChoice);
        }
        const ChatMessage& first = completion.choices.front();
        answer(ChatMessage{first.role, Trim(first.content)}, {});
    });
}

}  // namespace pitchmoor
