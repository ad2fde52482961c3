/*
 * Collects log entries through a sink and lets tests query them by level or by a piece of text.
 * One mutex guards the list, so entries may arrive from another thread while a test reads. The
 * queries return copies or counts, so no caller holds on to the list itself.
 */
#pragma once

#include "base/log.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

namespace quarne::tests {

/// Remembers what is logged while it lives. Set QUARNE_TEST_LOG to see the entries as they come.
class LogCapture {
public:
    std::vector<std::string> Lines(base::LogLevel level) const {
        const std::scoped_lock lock(mutex);
        std::vector<std::string> lines;
        for (const auto& entry : entries) {
            if (entry.Level == level)
                lines.push_back(entry.Text);
        }
        return lines;
    }
    std::vector<std::string> Warnings() const { return Lines(base::LogLevel::Warning); }
    std::vector<std::string> Errors() const { return Lines(base::LogLevel::Error); }

    /// How many entries of any level contain the piece.
    int Count(std::string_view piece) const {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(std::ranges::count_if(
            entries, [&](const base::LogEntry& entry) { return entry.Text.find(piece) != std::string::npos; }));
    }
    bool Contains(std::string_view piece) const { return Count(piece) > 0; }

    void Clear() {
        const std::scoped_lock lock(mutex);
        entries.clear();
    }

private:
    mutable std::mutex mutex;
    std::vector<base::LogEntry> entries;
    // Declared last, so it is created after the mutex and the list that its callback uses, and
    // destroyed before them.
    base::LogSink sink{[this](const base::LogEntry& entry) {
        if (std::getenv("QUARNE_TEST_LOG"))
            base::WriteToStandardError(entry);
        const std::scoped_lock lock(mutex);
        entries.push_back(entry);
    }};
};

}  // namespace quarne::tests
