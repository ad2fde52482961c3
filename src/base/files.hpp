#pragma once

#include "base/bytes.hpp"

#include <filesystem>
#include <functional>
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

/// The folder that holds the running program's "bin", "lib" and "share".
Path InstallFolder();

/// "$XDG_DATA_HOME/<name>", or its default below the home folder.
Path UserDataFolder(std::string_view name);

}  // namespace quarne::base
