#pragma once

#include "base/files.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace quarne::native {

/// Records the version of a channel. It lies beside the channel's files.
inline constexpr std::string_view InstalledStateName = "installed-state.json";

/// Exists while some of a channel's files are already replaced and others are still missing.
inline constexpr std::string_view UnfinishedUpdateName = "installed-state.json.part";

/// A file as a manifest or a map package lists it.
struct ContentFile {
    std::string Path;  ///< Relative to the channel's folder.
    std::int64_t Bytes = -1;
    std::string Sha256;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Path, "path");
        json.Field(self.Bytes, "bytes");
        json.Field(self.Sha256, "sha256");
    }
    bool operator==(const ContentFile&) const = default;
};

/// Whether a regular file of exactly this size lies at the path.
bool FileHasSize(const base::Path& path, std::uint64_t bytes);

/// Whether it also has this digest, written in either case. A file that cannot be read matches nothing.
bool FileMatches(const base::Path& path, std::uint64_t bytes, std::string_view sha256);

}  // namespace quarne::native
