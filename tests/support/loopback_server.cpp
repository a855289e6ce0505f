/*
 * Serves HTTP on the loopback interface for tests of network code. The constructor listens on a
 * free port and starts a thread, which accepts one connection after another, reads one request
 * from each, records it and asks the handler for a reply. The list of requests is shared with the
 * test's thread and guarded by the mutex. The destructor stops the thread before it lets go of the
 * socket.
 */
#include "support/loopback_server.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

// Header names are matched in any case, and `stoul` skips the space after the colon:
// "Content-Length: 12" gives 12. Without the header the request counts as having no body.
std::size_t ContentLength(const std::string& head) {
    constexpr std::string_view kHeader = "content-length:";
    for (const std::string& line : SplitLines(head)) {
        if (StartsWithIgnoreCase(line, kHeader)) return std::stoul(line.substr(kHeader.size()));
    }
    return 0;
}

std::optional<LoopbackServer::Request> Receive(int connection) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    std::string received;
    char block[4096];
    // Ends without a request when the client closes, an error occurs or the timeout set in
    // `Answer` runs out.
    for (ssize_t size; (size = recv(connection, block, sizeof block, 0)) > 0;) {
        received.append(block, size);
        // Searches all that has arrived, since the blank line may be split between two blocks.
        const std::size_t end = received.find(kEndOfHead);
        if (end == std::string::npos) continue;
        LoopbackServer::Request request{received.substr(0, end), received.substr(end + kEndOfHead.size())};
        if (request.body.size() >= ContentLength(request.head)) return request;
    }
    return std::nullopt;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : _handler(std::move(handler)), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy could not reach this server.
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);

    // The port is left at 0, which makes `bind` pick a free one. `getsockname` then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback interface.");
    }
    _port = ntohs(address.sin_port);
    // Started last, when the socket listens and the port is known.
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from `accept`, which then fails and ends its loop. The socket is closed
    // only after the join, so the thread never uses a closed descriptor.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::GetRequests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackServer::Serve() {
    std::vector<int> connections;
    for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
        // Connections stay open until the server ends. A client that gets no reply therefore keeps
        // waiting and does not see a disconnect.
        connections.push_back(connection);
        Answer(connection);
    }
    for (const int connection : connections) close(connection);
}

void LoopbackServer::Answer(int connection) {
    // A client that has stopped taking part must not keep the test from ending.
    const timeval patience{.tv_sec = 5};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(connection, SOL_SOCKET, option, &patience, sizeof patience);

    const auto request = Receive(connection);
    if (!request) return;
    {
        // Recorded before the reply is sent, so a client that has its answer will find the request
        // in the list. The lock is released before the handler runs, so the handler may call
        // `GetRequests`.
        const std::scoped_lock lock(_mutex);
        _requests.push_back(*request);
    }
    if (const auto reply = _handler(*request)) {
        const std::string text = fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                             reply->status, reply->body.size(), reply->body);
        // If the client has gone, `MSG_NOSIGNAL` turns the signal that would end the process into
        // a plain error.
        send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    }
}

}  // namespace pitchmoor
