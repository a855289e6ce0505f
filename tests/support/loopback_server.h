#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pitchmoor {

/// An HTTP server on a free local port, with a thread of its own.
class LoopbackServer {
public:
    struct Request {
        /// The request line and the headers.
        std::string head;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    /// Runs on the server's thread. No reply leaves the client waiting.
    using Handler = std::function<std::optional<Reply>(const Request&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string Url(const std::string& path = "/") const;
    std::vector<Request> GetRequests() const;

private:
    void Serve();
    void Answer(int connection);

    Handler _handler;
    int _socket = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::thread _thread;
};

}  // namespace pitchmoor
