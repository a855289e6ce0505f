#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pitchmoor {

class HttpClient;

struct ChatMessage {
    std::string role;
    std::string content;

    template <class Archive>
    void Fields(Archive& field) {
        field("role", role);
        field("content", content);
    }
};

using Conversation = std::vector<ChatMessage>;

struct ChatCompletion {
    /// The message of each choice.
    std::vector<ChatMessage> choices;
    /// Empty on success. It quotes neither the request nor the answer, so it is safe to log.
    std::string error;
};

/// Asks an outside chat-completion service how a conversation goes on.
class ChatClient : public Component {
public:
    /// Never logged or saved.
    struct Settings {
        std::string endpoint;
        /// Empty for a service that needs none.
        std::string key;
        std::chrono::milliseconds timeLimit = std::chrono::seconds(20);

        /// From `PITCHMOOR_CHAT_ENDPOINT` and `PITCHMOOR_CHAT_KEY`.
        static Settings FromEnvironment();
    };

    ChatClient(Node& node, Settings settings);

    bool IsConfigured() const { return !_settings.endpoint.empty(); }
    /// The answer comes on a later frame, after a failure too.
    void Complete(const std::string& model, const Conversation& messages,
                  std::function<void(const ChatCompletion&)> answer);

private:
    Settings _settings;
    HttpClient& _http;
};

}  // namespace pitchmoor
