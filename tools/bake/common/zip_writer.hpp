#pragma once

#include "base/bytes.hpp"

#include <filesystem>
#include <map>

namespace quarne::bake {

/// Contents by relative file name.
using FileSet = std::map<std::string, base::Bytes>;

/// Writes a bundle whose bytes depend on nothing but the files. Raises `IoError`.
void WriteZip(const std::filesystem::path& path, const FileSet& files);

}  // namespace quarne::bake
