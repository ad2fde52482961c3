/*
 * Hands contents from any thread to one writing thread through a single slot that a newer content
 * overwrites. Three rising counters, all under the mutex, tell what was handed over, what was
 * tried and what reached the disk. If editions 3 to 5 arrive during a write, the next one stores 5
 * and thereby settles 3 and 4.
 */
#include "sandbox/accounts/background_writer.hpp"

#include "base/errors.hpp"
#include "base/log.hpp"

namespace quarne::sandbox {
namespace {

constexpr std::chrono::seconds RetryPause{2};

}  // namespace

BackgroundWriter::BackgroundWriter(base::Path path) : file(std::move(path)), thread([this] { Run(); }) {}

// The thread is the last member, so it is joined first, while the mutex and the condition still
// exist.
BackgroundWriter::~BackgroundWriter() {
    const std::scoped_lock lock(mutex);
    stopping = true;
    changed.notify_all();
}

BackgroundWriter::Edition BackgroundWriter::Write(std::string content) {
    const std::scoped_lock lock(mutex);
    newestContent = std::move(content);
    changed.notify_all();
    return ++newest;
}

BackgroundWriter::Edition BackgroundWriter::Newest() const {
    const std::scoped_lock lock(mutex);
    return newest;
}

bool BackgroundWriter::IsOnDisk(Edition edition) const {
    const std::scoped_lock lock(mutex);
    return onDisk >= edition;
}

bool BackgroundWriter::AwaitAttempt(Edition edition) const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return attempted >= edition; });
    return onDisk >= edition;
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    for (bool isLastTurn = false; !isLastTurn;) {
        // New content ends the wait at once. After a failure nothing is untried, so the timeout
        // brings the next attempt.
        changed.wait_for(lock, RetryPause, [this] { return stopping || attempted < newest; });
        // Read before writing, so a stop still gets one last attempt, but no endless retries.
        isLastTurn = stopping;
        if (onDisk == newest)
            continue;

        const auto edition = newest;
        const auto content = newestContent;
        // Callers can hand over new content while the disk is busy.
        lock.unlock();
        const bool written = TryWrite(content);
        lock.lock();

        // Set after a failure too, or those awaiting the attempt would hang.
        attempted = edition;
        if (written)
            onDisk = edition;
        changed.notify_all();
    }
}

bool BackgroundWriter::TryWrite(const std::string& content) const {
    try {
        base::WriteAtomically(file, content);
        return true;
    } catch (const base::IoError& error) {
        base::LogError("Saving failed: {0}", error.what());
        return false;
    }
}

}  // namespace quarne::sandbox
