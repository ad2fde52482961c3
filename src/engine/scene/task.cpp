#include "engine/scene/task.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

namespace quarne::engine {
namespace {

void Execute(detail::Job& job) {
    try {
        job.Work();
    } catch (...) {
        job.Error = std::current_exception();
    }
    job.Done = true;
}

/// Half the cores are left to the frame and the graphics driver.
std::size_t WorkerLimit() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
}

/// A woken thread often lands on the core of the one that woke it, and would interrupt that frame for milliseconds.
/// A batch thread waits for its turn or for another core. Where this is refused, the work still gets done.
void GiveWayToFrames() {
    const sched_param priority{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &priority);
}

}  // namespace

struct TaskPool::Workers {
    void Serve() {
        GiveWayToFrames();
        std::unique_lock lock(Mutex);
        while (true) {
            Changed.wait(lock, [&] { return Closing || !Queued.empty(); });
            if (Queued.empty())
                return;
            const auto job = Running.emplace_back(std::move(Queued.front()));
            Queued.pop_front();
            lock.unlock();
            Execute(*job);
            lock.lock();
            std::erase(Running, job);
            Changed.notify_all();
        }
    }

    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<std::shared_ptr<detail::Job>> Queued;
    std::deque<std::shared_ptr<detail::Job>> Running;
    std::vector<std::jthread> Threads;
    bool Closing = false;
};

TaskPool::TaskPool() : workers(std::make_unique<Workers>()) {}

TaskPool::~TaskPool() {
    Shutdown();
}

void TaskPool::Enqueue(std::shared_ptr<detail::Job> job) {
    std::unique_lock lock(workers->Mutex);
    if (workers->Closing) {
        lock.unlock();
        job->Stop.request_stop();
        Execute(*job);
        return;
    }
    workers->Queued.push_back(std::move(job));
    if (workers->Threads.size() < std::min(WorkerLimit(), workers->Queued.size() + workers->Running.size()))
        workers->Threads.emplace_back(&Workers::Serve, workers.get());
    workers->Changed.notify_all();
}

void TaskPool::WaitUntilIdle() {
    std::unique_lock lock(workers->Mutex);
    workers->Changed.wait(lock, [&] { return workers->Queued.empty() && workers->Running.empty(); });
}

void TaskPool::Shutdown() {
    {
        const std::scoped_lock lock(workers->Mutex);
        workers->Closing = true;
        for (const auto* jobs : {&workers->Queued, &workers->Running}) {
            for (const auto& job : *jobs)
                job->Stop.request_stop();
        }
        workers->Changed.notify_all();
    }
    workers->Threads.clear();
}

}  // namespace quarne::engine
