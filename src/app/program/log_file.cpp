#include "app/program/log_file.hpp"

#include "base/errors.hpp"

namespace quarne::app {

LogFile::LogFile(const base::Path& dataFolder) {
    const auto path = dataFolder / "quarne.log";
    std::error_code ignored;
    std::filesystem::rename(path, dataFolder / "quarne.previous.log", ignored);
    try {
        file.emplace(path);
        sink.emplace([this](const base::LogEntry& entry) { file->WriteLine(ToString(entry)); });
    } catch (const base::IoError&) {
        base::LogWarning("The data folder '{0}' cannot be written, so nothing will be kept.", dataFolder.string());
    }
}

}  // namespace quarne::app
