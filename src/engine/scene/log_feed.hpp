#pragma once

#include "base/log.hpp"
#include "engine/scene/engine.hpp"

#include <mutex>

namespace quarne::engine {

/// Service: hands every log entry, from whichever thread, to the main thread at the end of the frame.
class LogFeed {
public:
    explicit LogFeed(Engine& engine);

    base::Signal<base::LogEntry> Logged;

private:
    void Deliver();

    std::mutex mutex;
    std::vector<base::LogEntry> waiting;
    base::LogSink sink;
    base::Subscription frameEnd;
};

}  // namespace quarne::engine
