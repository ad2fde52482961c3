/*
 * Gathers log entries under a mutex and raises them in one batch.
 */
#include "engine/scene/log_feed.hpp"

namespace quarne::engine {

LogFeed::LogFeed(Engine& engine)
    : sink([this](const base::LogEntry& entry) {
          const std::scoped_lock lock(mutex);
          waiting.push_back(entry);
      }),
      frameEnd(engine.On(FramePhase::End).Subscribe([this] { Deliver(); })) {}

void LogFeed::Deliver() {
    std::unique_lock lock(mutex);
    // Taken out and unlocked before raising, so that a handler may itself log; its entry waits for
    // the next delivery.
    const auto entries = std::exchange(waiting, {});
    lock.unlock();
    for (const auto& entry : entries)
        Logged.Raise(entry);
}

}  // namespace quarne::engine
