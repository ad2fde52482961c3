/*
 * Serves asset files straight from a folder on disk.
 */
#include "engine/assets/asset_source.hpp"

#include "base/files.hpp"

#include <algorithm>

namespace quarne::engine {

bool FolderSource::Contains(std::string_view fileName) const {
    const base::Path path(fileName);
    // An absolute path would replace `folder` when the two are joined, and ".." would climb out of
    // it.
    const bool staysInside = path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end() &&
                             fileName.find('\0') == std::string_view::npos;
    return staysInside && base::FileExists(folder / path);
}

base::Bytes FolderSource::Read(std::string_view fileName) const {
    return base::ReadBytes(folder / fileName);
}

}  // namespace quarne::engine
