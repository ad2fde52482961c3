#pragma once

#include "base/format.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace quarne::base {

enum class LogLevel { Information, Warning, Error };

struct LogEntry {
    LogLevel Level = LogLevel::Information;
    std::string Text;
};

/// Receives every entry while it lives, on the thread that logs and one at a time. It must not log itself.
class LogSink {
public:
    explicit LogSink(std::function<void(const LogEntry&)> receiver);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

private:
    friend void Log(LogLevel level, std::string text);
    std::function<void(const LogEntry&)> receive;
};

/// Any thread may log.
void Log(LogLevel level, std::string text);

/// With arguments the text is a `Format` pattern; without, it is logged as it stands.
void Log(LogLevel level, std::string_view pattern, const auto& first, const auto&... rest) {
    Log(level, Format(pattern, first, rest...));
}

void LogInfo(std::string_view text, const auto&... arguments) {
    Log(LogLevel::Information, std::string(text), arguments...);
}

void LogWarning(std::string_view text, const auto&... arguments) {
    Log(LogLevel::Warning, std::string(text), arguments...);
}

void LogError(std::string_view text, const auto&... arguments) {
    Log(LogLevel::Error, std::string(text), arguments...);
}

/// One line for a terminal or a file: the time, the level and the text.
std::string ToString(const LogEntry& entry);

/// A receiver for a `LogSink`.
void WriteToStandardError(const LogEntry& entry);

}  // namespace quarne::base
