#pragma once

#include "base/files.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quarne::sandbox {

/// Keeps a file up to date on a thread of its own, because a busy disk can take seconds to sync. Of several waiting
/// contents only the newest is written. A write that fails is logged and tried again. Any thread may use it.
class BackgroundWriter {
public:
    /// Counts the contents that were handed over.
    using Edition = std::uint64_t;

    explicit BackgroundWriter(base::Path path);
    /// Writes what still waits.
    ~BackgroundWriter();

    Edition Write(std::string content);
    Edition Newest() const;
    /// Whether the file holds that edition or a later one.
    bool IsOnDisk(Edition edition) const;
    /// The same, once writing it has been tried.
    bool AwaitAttempt(Edition edition) const;

private:
    void Run();
    bool TryWrite(const std::string& content) const;

    base::Path file;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::string newestContent;
    Edition newest = 0;
    Edition attempted = 0;
    Edition onDisk = 0;
    bool stopping = false;
    std::jthread thread;
};

}  // namespace quarne::sandbox
