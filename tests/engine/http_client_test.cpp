/*
 * Sends requests through HttpClient to a server on the same machine, whose reply is chosen by the
 * request's body. Answers arrive while the engine is stepped, so Exchange posts a request and
 * steps until its callback has run. Refusals by the server keep their status, while requests that
 * fail on the way give status 0 and a reason.
 */
#include "engine/net/http_client.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace pitchmoor {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// An empty optional leaves the request unanswered, and "flood" goes one byte over the client's
// limit.
std::optional<LoopbackServer::Reply> Serve(const LoopbackServer::Request& request) {
    if (request.body == "hang") return std::nullopt;
    if (request.body == "flood") return {{200, std::string(HttpClient::kMaxResponseBytes + 1, 'x')}};
    return {{request.body == "refuse" ? 401 : 200, "re: " + request.body}};
}

class HttpClientTest : public EngineTest {
protected:
    // Loops until an answer comes, so a request that hangs needs a time limit. The callback writes
    // to a local variable, which is sound because the method does not return before it has run.
    HttpResponse Exchange(const HttpRequest& request) {
        std::optional<HttpResponse> response;
        client.Post(request, [&](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response) << "Answered inside the call";
        for (; !response; std::this_thread::sleep_for(1ms)) Step();
        return *response;
    }

    LoopbackServer server{Serve};
    HttpClient& client = Spawn<HttpClient>();
};

TEST_F(HttpClientTest, PostsHeadersAndBodyWhileAnotherRequestHangs) {
    // This callback must stay silent while later requests are answered; the client is still busy
    // with it at the end.
    client.Post({.url = server.Url(), .body = "hang"}, [](const HttpResponse&) { ADD_FAILURE(); });

    const HttpResponse response = Exchange({server.Url("/chat"), {{"X-Key", "abc"}}, "hello"});
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "re: hello");
    EXPECT_THAT(server.GetRequests(),
                testing::Contains(testing::Field(&LoopbackServer::Request::head,
                                                 testing::AllOf(HasSubstr("POST /chat "), HasSubstr("X-Key: abc")))));

    const HttpResponse refusal = Exchange({.url = server.Url(), .body = "refuse"});
    EXPECT_FALSE(refusal.IsSuccess());
    EXPECT_EQ(refusal.status, 401);
    EXPECT_TRUE(client.IsBusy());
}

TEST_F(HttpClientTest, FailuresAreAnsweredWithAReason) {
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = server.Url(), .body = "hang", .timeLimit = 50ms}, "Timeout"},
        {{.url = server.Url(), .body = "flood"}, "too long"},
        {{.url = server.Url(), .headers = {{"X-Key", "a\r\nX-Other: b"}}}, "line break"},
        {{.url = "file:///etc/passwd"}, "protocol"},
        {{.url = LoopbackServer(Serve).Url()}, "connect"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = Exchange(request);
        EXPECT_THAT(response.error, HasSubstr(reason));
        EXPECT_EQ(response.status, 0) << reason;
        EXPECT_EQ(response.body, "") << reason;
    }
}

}  // namespace
}  // namespace pitchmoor
