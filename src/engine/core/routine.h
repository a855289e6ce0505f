#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/time.h"

namespace pitchmoor {

/// A coroutine that a component runs over several frames; see `Component::StartRoutine`.
/// It may await `NextFrame()`, `Seconds(s)`, `RealSeconds(s)` or another routine. Give it its arguments by value.
class [[nodiscard]] Routine {
public:
    struct Run;

    struct promise_type {
        Run* run = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Suspends a routine for at least one frame, and until both clocks have reached their marks.
class Wait {
public:
    Wait(double gameTime, double realTime) : _frame(Time::Frame()), _gameTime(gameTime), _realTime(realTime) {}

    bool IsOver() const;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    std::int64_t _frame;
    double _gameTime;
    double _realTime;
};

inline Wait NextFrame() {
    return {0, 0};
}
inline Wait Seconds(float seconds) {
    return {Time::Now() + seconds, 0};
}
inline Wait RealSeconds(float seconds) {
    return {0, Time::RealNow() + seconds};
}

/// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Routine::Run> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Unwinds the routine's locals. A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Routine::Run> _run;
};

}  // namespace pitchmoor
