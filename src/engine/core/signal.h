#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace pitchmoor {

/// Keeps one listener subscribed for as long as it lives.
class [[nodiscard]] Subscription {
public:
    struct Slot {
        bool subscribed = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Slot> slot) : _slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        _slot = std::move(other._slot);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (_slot) std::exchange(_slot, nullptr)->subscribed = false;
    }
    explicit operator bool() const { return _slot != nullptr; }

private:
    std::shared_ptr<Slot> _slot;
};

/// An event. Listeners run in subscription order; one added during a raise waits for the next, one removed is skipped.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// The listener takes all of the event's arguments, or none.
    template <class Listener>
    Subscription Subscribe(Listener listener) {
        auto slot = std::make_shared<Slot>();
        if constexpr (std::is_invocable_v<Listener&, Args...>) {
            slot->call = std::move(listener);
        } else {
            slot->call = [listener = std::move(listener)](Args...) mutable { listener(); };
        }
        if (_slots.size() == _slots.capacity()) std::erase_if(_slots, [](const auto& old) { return old.expired(); });
        _slots.push_back(slot);
        return Subscription(std::move(slot));
    }

    template <class Object, class Class, class Result, class... Params>
    Subscription Subscribe(Object* object, Result (Class::*method)(Params...)) {
        return Subscribe([object, method](Params... params) { (object->*method)(std::forward<Params>(params)...); });
    }

    void Raise(Args... args) const {
        // A copy, so that a listener may subscribe, raise again or destroy the signal itself.
        for (const auto slots = _slots; const auto& weak : slots) {
            if (const auto slot = weak.lock(); slot && slot->subscribed) slot->call(args...);
        }
    }

    int ListenerCount() const {
        int count = 0;
        for (const auto& slot : _slots) count += slot.expired() ? 0 : 1;
        return count;
    }

private:
    struct Slot : Subscription::Slot {
        std::function<void(Args...)> call;
    };

    std::vector<std::weak_ptr<Slot>> _slots;
};

}  // namespace pitchmoor
