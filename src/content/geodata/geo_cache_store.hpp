#pragma once

#include "base/files.hpp"
#include "content/geodata/geo_manifest.hpp"
#include "engine/scene/task.hpp"

namespace quarne::content {

/// Verified geodata files on disk, by location, version and digest, so that a changed file never overwrites an older
/// one. A bad argument or a failure of the disk is the task's error.
class GeoCacheStore {
public:
    GeoCacheStore(engine::TaskPool& workers, base::Path rootPath);

    /// Raises `InvalidArgument` for anything that would lead out of the cache.
    base::Path GetPath(std::string_view locationId, std::string_view version, std::string_view relativePath,
                       std::string_view sha256) const;

    /// A damaged file is deleted and counts as absent.
    engine::Task<std::optional<base::Bytes>> TryReadVerifiedAsync(std::string locationId, std::string version,
                                                                  GeoFileDescriptor file) const;

    /// Refuses bytes that do not match the descriptor with `InvalidData`.
    engine::Task<void> WriteVerifiedAsync(std::string locationId, std::string version, GeoFileDescriptor file,
                                          base::Bytes bytes) const;

    engine::Task<void> ClearAsync() const;

private:
    engine::TaskPool& pool;
    base::Path root;
};

}  // namespace quarne::content
