#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace quarne::engine {

class RunningRoutine;

/// What a routine waits for. Make one with the functions below, and `co_await` it.
struct Wait {
    enum class Kind { Frame, PhysicsStep, ScaledTime, UnscaledTime, Condition };

    Kind For = Kind::Frame;
    double Seconds = 0;
    std::function<bool()> IsOver;

    bool await_ready() const { return For == Kind::Condition && IsOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Suspend(*waiting.promise().Running, waiting);
    }
    void await_resume() const {}

private:
    void Suspend(RunningRoutine& routine, std::coroutine_handle<> waiting);
};

/// Routines resume after the frame's updates, or after a physics step.
Wait NextFrame();
Wait NextPhysicsStep();
Wait Seconds(double seconds);
Wait UnscaledSeconds(double seconds);
/// Asked now, and then once a frame.
Wait Until(std::function<bool()> condition);

namespace detail {

struct PromiseBase {
    struct ResumeCaller {
        const PromiseBase& Finished;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {*this}; }
    void unhandled_exception() { Error = std::current_exception(); }

    RunningRoutine* Running = nullptr;
    std::coroutine_handle<> Caller;
    std::exception_ptr Error;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { Result = std::move(value); }
    std::optional<T> Result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
};

}  // namespace detail

/// A coroutine that runs on the main thread over several frames; see `Component::StartRoutine`.
///
/// One routine may `co_await` another and gets its result or its error. Take arguments by value: a reference or a
/// lambda's capture is gone after the first wait.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : detail::Promise<T> {
        RoutineOf get_return_object() { return RoutineOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    RoutineOf(RoutineOf&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~RoutineOf() {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return false; }

    template <class CallerPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) {
        frame.promise().Running = caller.promise().Running;
        frame.promise().Caller = caller;
        return frame;
    }

    T await_resume() {
        if (frame.promise().Error)
            std::rethrow_exception(frame.promise().Error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*frame.promise().Result);
    }

private:
    friend RunningRoutine;
    explicit RoutineOf(std::coroutine_handle<promise_type> coroutine) : frame(coroutine) {}

    std::coroutine_handle<promise_type> frame;
};

using Routine = RoutineOf<void>;

/// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> started) : routine(std::move(started)) {}

    bool IsRunning() const;
    /// Destroys the routine's locals now or, for one that stops itself, at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

}  // namespace quarne::engine
