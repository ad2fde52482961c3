/*
 * Keeps verified files under root, location, version, lower-case digest and relative path, in that
 * order. Reads and writes both build their path through GetPath, which checks each part before
 * joining it. Their work runs on the task pool with a copy of the store, so the store that started
 * a task may be a temporary, but the pool must outlive it. Content is verified before it is
 * written and again whenever it is read.
 */
#include "content/geodata/geo_cache_store.hpp"

#include "base/sha256.hpp"
#include "base/text.hpp"
#include "base/uuid.hpp"
#include "content/geodata/geo_integrity.hpp"

#include <algorithm>

namespace quarne::content {
namespace {

std::string_view CheckedSegment(std::string_view segment, std::string_view parameter) {
    // The explicit length keeps the NUL in the set; otherwise the view would end after the slash.
    constexpr std::string_view Forbidden("/\0", 2);
    // Two dots in a row are refused anywhere in a segment, so "1..2" fails as well as "..".
    if (base::IsBlank(segment) || segment.find_first_of(Forbidden) != std::string_view::npos ||
        segment.find("..") != std::string_view::npos)
        throw base::InvalidArgument(parameter, "Invalid cache segment.");
    return segment;
}

std::string CheckedDigest(std::string_view sha256) {
    if (!base::Sha256::IsDigest(sha256))
        throw base::InvalidArgument("value", "Expected SHA-256 hex string.");
    // Digests that differ only in letter case share one folder.
    return base::ToLower(sha256);
}

std::string CheckedRelativePath(std::string_view relativePath) {
    // Backslashes are converted first, so that the ".." in "a\..\b" is seen as a part of its own.
    auto path = base::ReplaceAll(relativePath, "\\", "/");
    // Joining a rooted path would replace the cache root instead of extending it. A colon at index
    // 1 marks a drive, as in "C:/maps".
    const bool isRooted = path.starts_with('/') || path.find(':') == 1;
    if (isRooted || std::ranges::count(base::Split(path, '/'), "..") > 0)
        throw base::InvalidArgument("relativePath", "Relative path escapes cache root.");
    return path;
}

}  // namespace

GeoCacheStore::GeoCacheStore(engine::TaskPool& workers, base::Path rootPath)
    : pool(workers), root(std::move(rootPath)) {
    if (base::IsBlank(root.native()))
        throw base::InvalidArgument("rootPath", "Cache root is required.");
}

base::Path GeoCacheStore::GetPath(std::string_view locationId, std::string_view version, std::string_view relativePath,
                                  std::string_view sha256) const {
    auto path = root / CheckedSegment(locationId, "locationId");
    path /= CheckedSegment(version, "version");
    path /= CheckedDigest(sha256);
    return path / CheckedRelativePath(relativePath);
}

engine::Task<std::optional<base::Bytes>>
GeoCacheStore::TryReadVerifiedAsync(std::string locationId, std::string version, GeoFileDescriptor file) const {
    return pool.Run([=, cache = *this](const std::stop_token& stop) -> std::optional<base::Bytes> {
        const auto path = cache.GetPath(locationId, version, file.Path, file.Sha256);
        if (!base::FileExists(path))
            return std::nullopt;
        auto bytes = base::ReadBytes(path);
        // A cancelled read ends here, before the file is hashed or deleted.
        engine::ThrowIfCancelled(stop);
        // An empty file counts as damaged even if the descriptor expects zero bytes.
        if (!bytes.empty() && GeoIntegrity::Matches(bytes, file))
            return bytes;
        // With an error code a failed deletion does not throw, and the answer is a miss either
        // way.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return std::nullopt;
    });
}

engine::Task<void> GeoCacheStore::WriteVerifiedAsync(std::string locationId, std::string version,
                                                     GeoFileDescriptor file, base::Bytes bytes) const {
    return pool.Run([=, cache = *this, content = std::move(bytes)](const std::stop_token&) {
        if (!GeoIntegrity::HasExpectedLength(content, file.Bytes))
            throw base::InvalidData("Length mismatch for " + file.Path + ".");
        if (!GeoIntegrity::MatchesSha256(content, file.Sha256))
            throw base::InvalidData("SHA-256 mismatch for " + file.Path + ".");
        // Two writes of one file may overlap, so each has a temporary file of its own.
        base::WriteAtomically(cache.GetPath(locationId, version, file.Path, file.Sha256), content,
                              "." + base::Uuid::Random().ToHex() + ".tmp");
    });
}

engine::Task<void> GeoCacheStore::ClearAsync() const {
    // This removes the root folder itself, and a folder that does not exist is no error.
    return pool.Run([folder = root](const std::stop_token&) { std::filesystem::remove_all(folder); });
}

}  // namespace quarne::content
