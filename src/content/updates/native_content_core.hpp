#pragma once

#include "base/files.hpp"
#include "content/owned_handle.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace quarne::content {

enum class NativeContentManifestReason : std::uint32_t { None, Json, Schema, Channel, Version, Files, File, Path };

struct NativeContentUpdateFile {
    std::uint32_t Index = 0;
    std::int64_t Bytes = 0;
    std::string Path;  ///< Relative to the channel's folder.
    std::string Sha256;
};

/// What the library's planner wants done to one channel. The summary stays readable after `Dispose`.
class NativeContentUpdatePlan {
public:
    /// Takes over an open handle, also when it raises.
    explicit NativeContentUpdatePlan(std::uint64_t openPlan);

    std::uint32_t FileCount() const { return fileCount; }
    std::uint32_t DownloadCount() const { return downloadCount; }
    std::uint32_t DeleteCount() const { return deleteCount; }
    const std::string& Version() const { return version; }
    std::int64_t TotalBytes() const { return totalBytes; }
    std::int64_t DownloadBytes() const { return downloadBytes; }
    std::int64_t ReclaimBytes() const { return reclaimBytes; }

    NativeContentUpdateFile GetFile(std::uint32_t index) const;
    NativeContentUpdateFile GetDownload(std::uint32_t downloadIndex) const;
    std::string GetDeletePath(std::uint32_t deleteIndex) const;

    /// Verifies the file and moves it into place. A refused file raises an error and stays the caller's.
    void InstallDownload(std::uint32_t downloadIndex, const base::Path& tempPath);
    void Commit();
    void Dispose() { handle.Close(); }

private:
    OwnedHandle handle;
    std::uint32_t fileCount = 0;
    std::uint32_t downloadCount = 0;
    std::uint32_t deleteCount = 0;
    std::string version;
    std::int64_t totalBytes = 0;
    std::int64_t downloadBytes = 0;
    std::int64_t reclaimBytes = 0;
};

/// The binding to the library's content planner. A failing call raises `InvalidOperation`.
namespace NativeContentCore {

/// `reason`, when given, is set also when the manifest is rejected.
NativeContentUpdatePlan CreateUpdatePlan(base::ByteSpan manifestJson, std::string_view expectedChannel,
                                         const base::Path& localRoot, NativeContentManifestReason* reason = nullptr);

/// `None` for a manifest that is valid for the channel.
NativeContentManifestReason ValidateManifest(base::ByteSpan manifestJson, std::string_view expectedChannel);

bool FileMatches(const base::Path& path, std::int64_t expectedBytes, std::string_view sha256);

void ThrowIfFailed(std::int32_t status, std::string_view operation);

}  // namespace NativeContentCore

}  // namespace quarne::content
