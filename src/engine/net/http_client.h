#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace pitchmoor {

struct HttpRequest {
    /// Only http and https are spoken, and redirects are not followed.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange, on the device's own clock.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// Why no whole answer came. It quotes nothing of the request, so it is safe to log.
    std::string error;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// Sends requests without ever holding up a frame. They advance while the component is active, and those still under
/// way when it is destroyed are dropped without an answer.
class HttpClient : public Component {
public:
    static constexpr std::size_t kMaxResponseBytes = 4 * 1024 * 1024;
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Node& node);
    ~HttpClient() override;

    /// The completion runs on a later frame, after a failure too.
    void Post(const HttpRequest& request, Completion completion);
    bool IsBusy() const { return !_transfers.empty(); }

private:
    class Session;
    class Transfer;

    void Update() override;

    std::unique_ptr<Session> _session;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace pitchmoor
