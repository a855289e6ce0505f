/*
 * Runs coroutines as stacks: each `Run` keeps a started routine and those it awaits, and resumes
 * the innermost. Awaiting a routine pushes it on the chain, and awaiting a `Wait` stores it and
 * ends the run's turn. `RoutineRunner` starts runs and resumes them when their wait is over, while
 * handles refer to them weakly.
 */
#include "engine/core/routine.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/routine_runner.h"

namespace pitchmoor {

/// One started routine with the chain of routines that it is awaiting, innermost last.
struct Routine::Run {
    std::optional<Routine> root;
    std::vector<Handle> chain;
    std::optional<Wait> wait;
    bool executing = false;
    bool stopped = false;

    explicit Run(Routine routine) : root(std::move(routine)) { Enter(root->_handle); }

    void Enter(Handle routine) {
        // Lets the await functions find the run from the bare coroutine handle.
        routine.promise().run = this;
        chain.push_back(routine);
    }

    void Resume() {
        executing = true;
        wait.reset();
        while (!wait && !chain.empty()) {
            const Handle innermost = chain.back();
            innermost.resume();
            // If it awaited another routine, it is not done and that one is now last. If it is
            // done, the next pass resumes its caller.
            if (innermost.done()) chain.pop_back();
        }
        executing = false;
        // Only the root's failure is left to log; an inner one is rethrown into its caller by
        // `await_resume`.
        if (chain.empty()) LogFailure();
        if (chain.empty() || stopped) Stop();
    }

    void Stop() {
        stopped = true;
        // Unwinding may stop this routine again, so let go of it first.
        if (!executing && root) {
            // Destroying the root's frame also destroys the routines it holds as locals or awaits.
            // While the routine executes, this is put off until `Resume` calls `Stop` again.
            const Routine unwound = std::move(*root);
            root.reset();
        }
    }

    void LogFailure() const {
        try {
            root->await_resume();
        } catch (const std::exception& failure) {
            Log::Error("Routine: {}", failure.what());
        }
    }
};

void Routine::await_suspend(Handle caller) {
    caller.promise().run->Enter(_handle);
}

void Routine::await_resume() const {
    if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
}

bool Wait::IsOver() const {
    // A wait of a whole number of steps must not last one more through rounding.
    constexpr double kSlack = 1e-6;
    // The frame test makes even a wait of 0 last a frame. At scale 1, `Seconds(0.5f)` takes 60
    // steps.
    return Time::Frame() > _frame && Time::Now() + kSlack >= _gameTime && Time::RealNow() + kSlack >= _realTime;
}

void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise().run->wait = *this;
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->Stop();
}

RoutineHandle RoutineRunner::Start(Routine routine, std::vector<RoutineHandle>& owned) {
    const auto run = std::make_shared<Routine::Run>(std::move(routine));
    _runs.push_back(run);
    std::erase_if(owned, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    owned.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void RoutineRunner::Update() {
    // Routines started during the loop have already run to their first wait, so the count leaves
    // them for the next frame. Erasing afterwards keeps the indices valid.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        Routine::Run& run = *_runs[i];
        if (!run.stopped && run.wait->IsOver()) run.Resume();
    }
    std::erase_if(_runs, [](const auto& run) { return run->stopped; });
}

}  // namespace pitchmoor
