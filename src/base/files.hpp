#pragma once

#include "base/bytes.hpp"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

/// Every failure here is an `IoError` that names the file.
namespace quarne::base {

using Path = std::filesystem::path;

/// False also when the path cannot be examined.
bool FileExists(const Path& path);

void ReadInPieces(const Path& path, const std::function<void(ByteSpan)>& take);
Bytes ReadBytes(const Path& path);
/// Drops a byte order mark.
std::string ReadText(const Path& path);

void CreateFolder(const Path& path);

/// Writes "<path>.tmp", syncs it and moves it into place, creating folders as needed. Whenever the program or the
/// machine stops, the path holds either the old or the new content.
void WriteAtomically(const Path& path, ByteSpan content, std::string_view temporarySuffix = ".tmp");
void WriteAtomically(const Path& path, std::string_view content);

/// Moves a finished file over `target` with the same promise.
void ReplaceFile(const Path& source, const Path& target);

/// A text file that grows a line at a time, such as a log or a report. Each line reaches the system as it is written.
class LineFile {
public:
    /// Creates the folders and starts the file afresh.
    explicit LineFile(const Path& filePath);

    /// Never raises, since it may serve a log: a line that cannot be written is lost, and `HasFailed` tells.
    void WriteLine(std::string_view line);
    bool HasFailed() const { return std::ferror(file.get()) != 0; }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

/// The folder that holds the running program's "bin", "lib" and "share".
Path InstallFolder();

/// "$XDG_DATA_HOME/<name>", or its default below the home folder.
Path UserDataFolder(std::string_view name);

}  // namespace quarne::base
