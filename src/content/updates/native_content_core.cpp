/*
 * Wraps the native library's content functions in calls that check their arguments, turn status
 * codes into exceptions and copy texts into strings. `CreateUpdatePlan` opens a plan and hands its
 * number to a `NativeContentUpdatePlan`, which owns it and passes it to the later native calls.
 * Manifest validation and file comparison need no plan. A rejected manifest has a status of its
 * own, which the two functions that take a manifest treat differently.
 */
#include "content/updates/native_content_core.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "session/native/native_library.hpp"

#include <functional>
#include <limits>

namespace quarne::content {
namespace {

using NativeContentCore::ThrowIfFailed;

// The largest unsigned size that still fits the signed type, 2^63 - 1.
constexpr std::uint64_t LargestSize = std::numeric_limits<std::int64_t>::max();

std::int64_t ClampedSize(std::uint64_t bytes) {
    // Limiting comes before the cast, as 2^63 would otherwise turn negative.
    return static_cast<std::int64_t>(std::min(bytes, LargestSize));
}

void RequireText(std::string_view text, std::string_view parameter, std::string_view message) {
    if (base::IsBlank(text))
        throw base::InvalidArgument(parameter, message);
}

/// A hint of 0 means that the length is not known.
std::string ReadText(const session::NativeTextQuery& query, std::uint32_t lengthHint, std::string_view operation) {
    // The callback checks the status of the native copy, so a failure raises under the name of the
    // operation.
    return session::ReadNativeText(
        query, [&](std::int32_t status) { ThrowIfFailed(status, operation); },
        lengthHint > 0 ? std::optional<std::size_t>(lengthHint) : std::nullopt);
}

// Binding the plan and the index leaves a query that takes only the remaining arguments, so one
// helper serves file paths, hashes and delete paths.
std::string ReadIndexedText(auto entryPoint, std::uint64_t plan, std::uint32_t index, std::uint32_t lengthHint) {
    return ReadText(std::bind_front(entryPoint, plan, index), lengthHint, "content plan indexed text");
}

}  // namespace

NativeContentUpdatePlan::NativeContentUpdatePlan(std::uint64_t openPlan)
    : handle(openPlan, ZELTO_NET(zelto_net_content_plan_close), "NativeContentUpdatePlan") {
    // The handle member already exists here, so an exception from any call below destroys it and
    // the plan does not stay open. The body copies the whole summary, which is why the getters
    // need no handle.
    NativeContentUpdatePlanInfo info{};
    ThrowIfFailed(ZELTO_NET(zelto_net_content_plan_get_info)(openPlan, &info), "content plan info");
    fileCount = info.FileCount;
    downloadCount = info.DownloadCount;
    deleteCount = info.DeleteCount;
    version = ReadText(std::bind_front(ZELTO_NET(zelto_net_content_plan_copy_version), openPlan), info.VersionBytes,
                       "content plan text");
    // The sums are clamped, whereas `GetFile` refuses an oversized file: a total serves as a
    // summary, but a file's size has to be exact.
    totalBytes = ClampedSize(info.TotalBytes);
    downloadBytes = ClampedSize(info.DownloadBytes);
    reclaimBytes = ClampedSize(info.ReclaimBytes);
}

NativeContentUpdateFile NativeContentUpdatePlan::GetFile(std::uint32_t index) const {
    const auto plan = handle.Get();
    NativeContentUpdateFileInfo info{};
    ThrowIfFailed(ZELTO_NET(zelto_net_content_plan_get_file_info)(plan, index, &info), "content plan file info");
    // Tested before the cast below, which is therefore sure to keep the value.
    if (info.Bytes > LargestSize)
        throw base::InvalidOperation("Content file exceeds supported managed size.");
    return {.Index = index,
            .Bytes = static_cast<std::int64_t>(info.Bytes),
            .Path = ReadIndexedText(ZELTO_NET(zelto_net_content_plan_copy_file_path), plan, index, info.PathBytes),
            .Sha256 =
                ReadIndexedText(ZELTO_NET(zelto_net_content_plan_copy_file_sha256), plan, index, info.Sha256Bytes)};
}

NativeContentUpdateFile NativeContentUpdatePlan::GetDownload(std::uint32_t downloadIndex) const {
    std::uint32_t fileIndex = 0;
    // Downloads are numbered apart from files. If download 0 is file 3, this returns file 3 with
    // `Index` 3, but `InstallDownload` still has to be given 0.
    ThrowIfFailed(ZELTO_NET(zelto_net_content_plan_get_download_index)(handle.Get(), downloadIndex, &fileIndex),
                  "content plan download index");
    return GetFile(fileIndex);
}

std::string NativeContentUpdatePlan::GetDeletePath(std::uint32_t deleteIndex) const {
    // No length is at hand for a delete path, so the hint is 0.
    return ReadIndexedText(ZELTO_NET(zelto_net_content_plan_copy_delete_path), handle.Get(), deleteIndex, 0);
}

void NativeContentUpdatePlan::InstallDownload(std::uint32_t downloadIndex, const base::Path& tempPath) {
    const auto plan = handle.Get();
    // A reference to the path's own text, which lives as long as the caller's path and so through
    // the native call.
    const auto& path = tempPath.native();
    RequireText(path, "tempPath", "Temporary download path is required.");
    ThrowIfFailed(ZELTO_NET(zelto_net_content_plan_install_download)(plan, downloadIndex, path.data(), path.size()),
                  "content download install");
}

void NativeContentUpdatePlan::Commit() {
    ThrowIfFailed(ZELTO_NET(zelto_net_content_plan_commit)(handle.Get()), "content plan commit");
}

NativeContentUpdatePlan NativeContentCore::CreateUpdatePlan(base::ByteSpan manifestJson,
                                                            std::string_view expectedChannel,
                                                            const base::Path& localRoot,
                                                            NativeContentManifestReason* reason) {
    const auto& root = localRoot.native();
    RequireText(expectedChannel, "expectedChannel", "Expected channel is required.");
    RequireText(root, "localRoot", "Local root is required.");
    // Checked before the library is given anything, since both sides must agree on the arguments
    // and structures they exchange.
    session::RequireAbiVersion();

    std::uint64_t plan = 0;
    std::uint32_t reported = 0;
    const auto status =
        ZELTO_NET(zelto_net_content_plan_open)(manifestJson.data(), manifestJson.size(), expectedChannel.data(),
                                               expectedChannel.size(), root.data(), root.size(), &plan, &reported);
    const auto rejection = static_cast<NativeContentManifestReason>(reported);
    // Written before either throw below, so the caller can read the reason after catching the
    // exception.
    if (reason)
        *reason = rejection;
    // Handled apart from other failures because the message can then name the reason, where
    // `ThrowIfFailed` would give only a status number.
    if (status == ZELTO_NET_PROTOCOL)
        throw base::InvalidOperation(base::Format("Native content manifest rejected: {0}.", rejection));
    ThrowIfFailed(status, "content plan open");
    // Reached only with a good status. From here on the returned object owns the plan.
    return NativeContentUpdatePlan(plan);
}

NativeContentManifestReason NativeContentCore::ValidateManifest(base::ByteSpan manifestJson,
                                                                std::string_view expectedChannel) {
    if (expectedChannel.empty())
        throw base::InvalidArgument("expectedChannel", "Expected channel is required.");
    session::RequireAbiVersion();
    std::uint32_t reason = 0;
    const auto status = ZELTO_NET(zelto_net_content_validate_manifest)(
        manifestJson.data(), manifestJson.size(), expectedChannel.data(), expectedChannel.size(), &reason);
    // A rejected manifest is an answer here, not an error, so its status must not raise: a
    // reported 3 comes back as `Channel`. Any other bad status means that the check itself failed.
    if (status != ZELTO_NET_PROTOCOL)
        ThrowIfFailed(status, "content manifest validation");
    return static_cast<NativeContentManifestReason>(reason);
}

bool NativeContentCore::FileMatches(const base::Path& path, std::int64_t expectedBytes, std::string_view sha256) {
    const auto& name = path.native();
    RequireText(name, "path", "Path is required.");
    // Zero is allowed, as a file may be empty.
    if (expectedBytes < 0)
        throw base::ArgumentOutOfRange("expectedBytes");
    session::RequireAbiVersion();
    std::uint32_t matches = 0;
    // A file that differs is reported through `matches` with a good status and gives false; only a
    // bad status raises.
    ThrowIfFailed(ZELTO_NET(zelto_net_content_file_matches)(name.data(), name.size(), expectedBytes, sha256.data(),
                                                            sha256.size(), &matches),
                  "content file verification");
    return matches != 0;
}

void NativeContentCore::ThrowIfFailed(std::int32_t status, std::string_view operation) {
    // Anything but the one good status raises, so callers that expect a rejection have to test for
    // it first.
    if (status != ZELTO_NET_OK)
        throw base::InvalidOperation(base::Format("Native {0} failed with status {1}.", operation, status));
}

}  // namespace quarne::content
