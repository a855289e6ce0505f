/*
 * Runs HTTP posts on curl's multi interface, advanced a little in each `Update` without blocking.
 * `Post` creates a transfer that registers itself with the shared session. `Update` lets curl
 * work, marks the transfers that are done, takes them off the list and then runs their
 * completions. A transfer that fails while being set up is marked at once and takes the same path,
 * so its completion also waits for `Update`.
 */
#include "engine/net/http_client.h"

#include <algorithm>

#include <curl/curl.h>

namespace pitchmoor {

/// The library and its set of running transfers. Starting it is slow, so that waits for the first request.
class HttpClient::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* multi = nullptr;
};

/// One request, from sending to its completion.
class HttpClient::Transfer {
public:
    Transfer(Session& session, const HttpRequest& request, Completion completion)
        : _session(session), _completion(std::move(completion)) {
        if (!AddHeaders(request)) {
            Fail("A header contains a line break");
            return;
        }
        Configure(request);
        if (curl_multi_add_handle(_session.multi, _handle) != CURLM_OK) Fail("The request could not be started");
    }
    // The handle leaves the multi handle before it is freed. The header list goes last, because
    // curl uses it without copying it.
    ~Transfer() {
        curl_multi_remove_handle(_session.multi, _handle);
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }
    // Curl holds the addresses of this object and of its response body, so a transfer must stay
    // where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static void Finish(const CURLMsg& message) {
        char* owner = nullptr;
        // Gives back the pointer that `Configure` stored, which leads from curl's message to its
        // transfer.
        curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &owner);
        reinterpret_cast<Transfer*>(owner)->Finish(message.data.result);
    }

    bool IsFinished() const { return _finished; }
    void Complete() const { _completion(_response); }

private:
    bool AddHeaders(const HttpRequest& request) {
        // Otherwise a long body waits for the server's leave.
        _headers = curl_slist_append(_headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            if (line.find_first_of("\r\n") != std::string::npos) return false;
            _headers = curl_slist_append(_headers, line.c_str());
        }
        return true;
    }

    void Configure(const HttpRequest& request) {
        curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
        // The size must be set before the body, since curl copies that many bytes in the next
        // call; otherwise it would stop at the first zero byte. The copy lets the caller drop the
        // request after `Post`.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
        // Curl takes 0 as no limit at all, so the shortest limit is 1 ms.
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::max<long>(request.timeLimit.count(), 1));
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, &_response.body);
        curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name lookup that hangs.
        curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    }

    static std::size_t Receive(char* bytes, std::size_t /*unit*/, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl abort with `CURLE_WRITE_ERROR`, which
        // `Finish` reports as too long an answer.
        if (body.size() + size > kMaxResponseBytes) return 0;
        body.append(bytes, size);
        return size;
    }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            Fail(result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result));
            return;
        }
        // Curl writes a `long` here, so the status cannot be read straight into the `int`.
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        _finished = true;
    }

    void Fail(std::string error) {
        // Replaces the whole response, so a partly received body is dropped and the status is 0.
        _response = {.error = std::move(error)};
        _finished = true;
    }

    Session& _session;
    Completion _completion;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    HttpResponse _response;
    bool _finished = false;
};

HttpClient::HttpClient(Node& node) : Component(node) {}

// Defined where `Session` and `Transfer` are complete. Members die in reverse order, so transfers
// detach before the session cleans up.
HttpClient::~HttpClient() = default;

void HttpClient::Post(const HttpRequest& request, Completion completion) {
    if (!_session) _session = std::make_unique<Session>();
    _transfers.push_back(std::make_unique<Transfer>(*_session, request, std::move(completion)));
}

void HttpClient::Update() {
    // Before the first `Post` there is no session to use below.
    if (_transfers.empty()) return;

    int count = 0;
    curl_multi_perform(_session->multi, &count);
    // A message does not outlive the removal of its handle, so transfers are only marked in this
    // loop and destroyed later.
    while (const CURLMsg* message = curl_multi_info_read(_session->multi, &count)) {
        if (message->msg == CURLMSG_DONE) Transfer::Finish(*message);
    }

    // Taken out first, because a completion may post again.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : _transfers) {
        if (transfer->IsFinished()) finished.push_back(std::move(transfer));
    }
    // Those moved out left null pointers behind.
    std::erase(_transfers, nullptr);
    for (const auto& transfer : finished) transfer->Complete();
}

}  // namespace pitchmoor
