#pragma once

#include "base/files.hpp"
#include "base/log.hpp"

#include <optional>

namespace quarne::app {

/// Copies the log to "quarne.log" in the data folder, and keeps the run before as "quarne.previous.log".
/// A folder that cannot be written is worth a warning, no more.
class LogFile {
public:
    explicit LogFile(const base::Path& dataFolder);

private:
    std::optional<base::LineFile> file;
    std::optional<base::LogSink> sink;
};

}  // namespace quarne::app
