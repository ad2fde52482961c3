#include "engine/scene/task.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <semaphore.h>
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

/// Wakes workers. Unlike notifying a condition variable, which may wait for threads woken earlier to get a core,
/// ringing never blocks.
class Doorbell {
public:
    Doorbell() { sem_init(&rings, 0, 0); }
    Doorbell(const Doorbell&) = delete;
    Doorbell& operator=(const Doorbell&) = delete;
    ~Doorbell() { sem_destroy(&rings); }

    void Ring() { sem_post(&rings); }
    /// Uses up one ring.
    void Await() {
        while (sem_wait(&rings) != 0) {
        }  // A signal interrupted the wait.
    }

private:
    sem_t rings{};
};

}  // namespace

struct TaskPool::Workers {
    void Serve() {
        GiveWayToFrames();
        while (true) {
            Bell.Await();
            std::unique_lock lock(Mutex);
            if (Queued.empty())
                return;
            const auto job = Running.emplace_back(std::move(Queued.front()));
            Queued.pop_front();
            lock.unlock();
            Execute(*job);
            lock.lock();
            std::erase(Running, job);
            JobEnded.notify_all();
        }
    }

    std::mutex Mutex;
    /// Rung once for each job, and once for each thread that is to end.
    Doorbell Bell;
    std::condition_variable JobEnded;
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
    lock.unlock();
    workers->Bell.Ring();
}

void TaskPool::WaitUntilIdle() {
    std::unique_lock lock(workers->Mutex);
    workers->JobEnded.wait(lock, [&] { return workers->Queued.empty() && workers->Running.empty(); });
}

void TaskPool::Shutdown() {
    {
        const std::scoped_lock lock(workers->Mutex);
        workers->Closing = true;
        for (const auto* jobs : {&workers->Queued, &workers->Running}) {
            for (const auto& job : *jobs)
                job->Stop.request_stop();
        }
    }
    for (std::size_t thread = 0; thread < workers->Threads.size(); ++thread)
        workers->Bell.Ring();
    workers->Threads.clear();
}

}  // namespace quarne::engine
