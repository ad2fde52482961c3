#include "base/log.hpp"

#include "base/clock.hpp"

#include <cstdio>
#include <mutex>
#include <vector>

namespace quarne::base {
namespace {

constinit std::mutex sinksMutex;
constinit std::vector<const LogSink*> sinks;

}  // namespace

LogSink::LogSink(std::function<void(const LogEntry&)> receiver) : receive(std::move(receiver)) {
    const std::scoped_lock lock(sinksMutex);
    sinks.push_back(this);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(sinksMutex);
    std::erase(sinks, this);
}

void Log(LogLevel level, std::string text) {
    const LogEntry entry{level, std::move(text)};
    const std::scoped_lock lock(sinksMutex);
    for (const auto* sink : sinks)
        sink->receive(entry);
}

std::string ToString(const LogEntry& entry) {
    constexpr std::string_view Labels[] = {"INFO", "WARN", "ERROR"};
    return Format("{0} {1,-5} {2}", FormatLocalTime("HH:mm:ss.fff"), Labels[static_cast<int>(entry.Level)], entry.Text);
}

void WriteToStandardError(const LogEntry& entry) {
    std::fprintf(stderr, "%s\n", ToString(entry).c_str());
}

}  // namespace quarne::base
