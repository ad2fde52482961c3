#include "app/program/log_file.hpp"

namespace quarne::app {

LogFile::LogFile(const base::Path& dataFolder) {
    const auto file = dataFolder / "quarne.log";
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    std::filesystem::rename(file, dataFolder / "quarne.previous.log", ignored);

    stream.open(file);
    if (stream)
        sink.emplace([this](const base::LogEntry& entry) { stream << ToString(entry) << std::endl; });
    else
        base::LogWarning("The data folder '{0}' cannot be written, so nothing will be kept.", dataFolder.string());
}

}  // namespace quarne::app
