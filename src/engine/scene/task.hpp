#pragma once

#include "base/errors.hpp"
#include "engine/scene/routine.hpp"

#include <atomic>
#include <stop_token>

namespace quarne::engine {

namespace detail {

struct Job {
    virtual ~Job() = default;
    virtual void Work() = 0;

    std::stop_source Stop;
    std::exception_ptr Error;
    std::atomic<bool> Done = false;
};

template <class T>
struct JobWithResult : Job {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Result;
};

}  // namespace detail

/// The result of background work. Dropping or replacing a task asks the work to stop and never waits for it.
template <class T>
class [[nodiscard]] Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<detail::JobWithResult<T>> started) : job(std::move(started)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& other) noexcept {
        const Task replaced(std::exchange(job, std::move(other.job)));
        return *this;
    }
    ~Task() { Cancel(); }

    /// Whether this holds work, finished or not.
    explicit operator bool() const { return job != nullptr; }
    bool IsDone() const { return job && job->Done; }

    void Cancel() const {
        if (job)
            job->Stop.request_stop();
    }

    /// Empties the task and returns the result, or raises the work's error (`Cancelled` if it never began).
    T Take() {
        if (!IsDone())
            throw base::InvalidOperation("The task has not finished.");
        const auto finished = std::exchange(job, nullptr);
        if (auto error = std::exchange(finished->Error, nullptr))
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*finished->Result);
    }

private:
    std::shared_ptr<detail::JobWithResult<T>> job;
};

/// For an operation that has its answer without any work.
template <class T>
Task<T> CompletedTask(T result) {
    struct Finished final : detail::JobWithResult<T> {
        void Work() override {}
    };
    auto job = std::make_shared<Finished>();
    job->Result = std::move(result);
    job->Done = true;
    return Task<T>(std::move(job));
}

/// For routines: `auto digest = co_await ResultOf(pool.Run(...));`
template <class T>
RoutineOf<T> ResultOf(Task<T> task) {
    while (task && !task.IsDone())
        co_await NextFrame();
    co_return task.Take();
}

inline void ThrowIfCancelled(const std::stop_token& stop) {
    if (stop.stop_requested())
        throw base::Cancelled();
}

/// Worker threads, started as they are needed.
class TaskPool {
public:
    TaskPool();
    ~TaskPool();

    /// Calls `work(std::stop_token)` on a worker. The work owns its inputs: it may outlive whoever started it.
    template <class Function>
    auto Run(Function work) {
        using T = std::invoke_result_t<Function&, std::stop_token>;
        struct Call final : detail::JobWithResult<T> {
            explicit Call(Function&& given) : Pending(std::move(given)) {}

            void Work() override {
                // Moved out, so that the inputs are released before the task counts as done.
                auto function = std::move(Pending);
                ThrowIfCancelled(this->Stop.get_token());
                if constexpr (std::is_void_v<T>)
                    function(this->Stop.get_token());
                else
                    this->Result.emplace(function(this->Stop.get_token()));
            }

            Function Pending;
        };
        auto job = std::make_shared<Call>(std::move(work));
        Enqueue(job);
        return Task<T>(std::move(job));
    }

    /// Blocks until nothing is queued or running.
    void WaitUntilIdle();
    /// Cancels all work, present and future, and joins the workers.
    void Shutdown();

private:
    void Enqueue(std::shared_ptr<detail::Job> job);

    struct Workers;
    std::unique_ptr<Workers> workers;
};

}  // namespace quarne::engine
