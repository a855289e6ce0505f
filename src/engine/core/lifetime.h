#pragma once

#include <memory>
#include <utility>

namespace pitchmoor {

/// Base of an object that others may outlive: it hands out callbacks and pointers that know when it is gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Wraps a callback so that it does nothing once this object is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [token = Token(), callback = std::move(callback)](auto&&... args) {
            if (!token.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    std::weak_ptr<void> Token() const {
        if (!_token) _token = std::make_shared<char>();
        return _token;
    }

private:
    mutable std::shared_ptr<void> _token;
};

/// A pointer to a node or component that turns null when its target is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : _target(target), _token(target ? target->Token() : std::weak_ptr<void>()) {}

    T* Get() const { return _token.expired() ? nullptr : _target; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _token;
};

}  // namespace pitchmoor
