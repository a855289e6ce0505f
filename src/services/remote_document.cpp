/*
 * Turns the callbacks of the remote configuration service into one routine that checks
 * dependencies, registers the default, fetches, activates and reads, in that order. Each step
 * polls once a frame for its answer, and a failure throws, so `text` is written only after the
 * last step has succeeded.
 */
#include "services/remote_document.h"

#include <memory>

#include "engine/core/scene.h"
#include "services/remote_config.h"

namespace pitchmoor {
namespace {

/// The answer to one request. It may arrive after the routine that asked has been stopped.
template <class T>
class Answer {
public:
    auto Receiver() const {
        // The callback shares ownership of the slot, so a late answer still has somewhere to
        // write.
        return [value = _value](const T& answer) { *value = answer; };
    }
    Routine Arrival() const {
        while (!_value->has_value()) co_await NextFrame();
    }
    const T& Get() const { return _value->value(); }

private:
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

template <class Request>
Routine Perform(Request request) {
    const Answer<std::string> error;
    request(error.Receiver());
    co_await error.Arrival();
    if (!error.Get().empty()) throw std::runtime_error(error.Get());
}

}  // namespace

// The strings are taken by value because they must last across frames. `text` is a reference, so
// the caller has to keep it alive until the routine ends.
Routine FetchRemoteDocument(std::string key, std::string defaultText, std::string& text) {
    auto* service = Scene::Find<IRemoteConfig>();
    if (!service) throw RemoteConfigUnavailable(std::string(NameOf(DependencyStatus::UnavailableOther)));

    const Answer<DependencyStatus> status;
    service->CheckDependencies(status.Receiver());
    co_await status.Arrival();
    if (status.Get() != DependencyStatus::Available) throw RemoteConfigUnavailable(std::string(NameOf(status.Get())));

    co_await Perform([&](auto done) { service->SetDefaults({{key, defaultText}}, done); });
    co_await Perform([&](auto done) { service->Fetch(std::chrono::seconds(0), done); });
    co_await Perform([&](auto done) { service->Activate(done); });
    text = service->FindValue(key).value_or("");
}

}  // namespace pitchmoor
