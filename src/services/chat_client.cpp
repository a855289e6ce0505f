/*
 * Posts a conversation as JSON to the configured endpoint and turns the response into a
 * ChatCompletion. Complete builds the request, and ReadCompletion reduces every outcome to either
 * messages or an error text.
 */
#include "services/chat_client.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/node.h"
#include "engine/io/json_fields.h"
#include "engine/net/http_client.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

struct Choice {
    ChatMessage message;

    template <class Archive>
    void Fields(Archive& field) {
        field("message", message);
    }
};

struct Answer {
    std::vector<Choice> choices;

    template <class Archive>
    void Fields(Archive& field) {
        field("choices", choices);
    }
};

// An unset variable and a blank one both give an empty string, which IsConfigured reads as no
// endpoint and Complete as no key.
std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? Trim(value) : "";
}

// The body is parsed only after the transport error and the status are ruled out. Status 503, for
// example, gives no choices and an error that names 503. The handler covers the whole function,
// and its fixed text keeps the parser's message, which might quote the answer, out of the error.
ChatCompletion ReadCompletion(const HttpResponse& response) try {
    if (!response.error.empty()) return {{}, response.error};
    if (!response.IsSuccess()) return {{}, fmt::format("The chat service answered with status {}.", response.status)};

    Answer answer;
    ReadJson(ParseJson(response.body, "answer"), answer, "answer");
    ChatCompletion completion;
    for (Choice& choice : answer.choices) completion.choices.push_back(std::move(choice.message));
    return completion;
} catch (const DataError&) {
    return {{}, "The chat service's answer cannot be read."};
}

}  // namespace

ChatClient::Settings ChatClient::Settings::FromEnvironment() {
    return {.endpoint = EnvironmentValue("PITCHMOOR_CHAT_ENDPOINT"), .key = EnvironmentValue("PITCHMOOR_CHAT_KEY")};
}

ChatClient::ChatClient(Node& node, Settings settings)
    : Component(node), _settings(std::move(settings)), _http(node.AddChild("Http").Add<HttpClient>()) {}

void ChatClient::Complete(const std::string& model, const Conversation& messages,
                          std::function<void(const ChatCompletion&)> answer) {
    HttpRequest request{.url = _settings.endpoint,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = ToText({{"model", model}, {"messages", WriteJson(messages)}}),
                        .timeLimit = _settings.timeLimit};
    // Without a key the header is left out altogether, not sent with an empty token.
    if (!_settings.key.empty()) request.headers.emplace_back("Authorization", "Bearer " + _settings.key);
    _http.Post(request,
               [answer = std::move(answer)](const HttpResponse& response) { answer(ReadCompletion(response)); });
}

}  // namespace pitchmoor
