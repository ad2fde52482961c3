#pragma once

#include "base/files.hpp"

#include <string>
#include <string_view>

namespace quarne::engine {
class Engine;
}

namespace quarne::content {

inline constexpr std::string_view ResourcesChannel = "resources";
/// What the manifest of every map calls its channel. Each is stored under a name of its own: see `MapChannel`.
inline constexpr std::string_view MapManifestChannel = "map";

namespace ContentPackNames {
inline constexpr std::string_view SurfacePresentationBundle = "pack-surfaces.bundle";
}

/// Where downloaded content lives in the data folder. Every result is absolute.
namespace ContentUpdatePaths {

base::Path Root(const engine::Engine& engine);
base::Path ChannelRoot(const engine::Engine& engine, std::string_view channel);
base::Path StatePath(const engine::Engine& engine, std::string_view channel);

/// Raises `IoError` for a path that would leave the channel.
base::Path FilePath(const engine::Engine& engine, std::string_view channel, std::string_view relativePath);
base::Path MapFile(const engine::Engine& engine, std::string_view locationId, std::string_view relativePath);

/// The name of the channel that stores a location's map.
std::string MapChannel(std::string_view locationId);
/// The file whose presence says that the location's map is installed.
base::Path MapMarker(const engine::Engine& engine, std::string_view locationId);

/// Makes a folder name of any text.
std::string Sanitize(std::string_view value);
std::string NormalizeRelative(std::string_view value);

}  // namespace ContentUpdatePaths

/// The version in a channel's state file, or "MISSING", "UNKNOWN" or "INVALID".
std::string ReadInstalledVersion(const engine::Engine& engine, std::string_view storageChannel);

}  // namespace quarne::content
