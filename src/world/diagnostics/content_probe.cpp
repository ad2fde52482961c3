/*
 * Reports whether the installed content agrees with the state last observed from the server.
 * AppendContentVersion reads the channel snapshot from the update service, compares versions, then
 * passes the same snapshot on for a check of one tracked file by size and digest. Nothing is
 * downloaded here; without a snapshot only the progress of the startup check is written.
 */
#include "world/diagnostics/content_probe.hpp"

#include "base/errors.hpp"
#include "base/sha256.hpp"
#include "base/type_name.hpp"
#include "content/updates/content_update_paths.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "engine/scene/engine.hpp"

namespace quarne::world::diagnostics {
namespace {

using Channel = content::ContentUpdateRuntimeState::ChannelSnapshot;

std::string_view Verdict(bool matches) {
    return matches ? "MATCH" : "MISMATCH";
}

std::string ComputeSha256(const base::Path& path) {
    try {
        return base::Sha256::OfFile(path);
    } catch (const base::Error& error) {
        // The error's type name takes the digest's place, so the report goes on and the comparison
        // below ends in a mismatch.
        return "ERROR:" + base::ShortTypeName(typeid(error));
    }
}

void AppendSurfaceBundle(Report& report, const engine::Engine& engine, const Channel& channel) {
    // A blank path means that the snapshot tracks no such file, so there is nothing to compare.
    if (base::IsBlank(channel.TrackedFilePath))
        return report.Line("  surface_bundle={0} remoteStatus=NOT_IN_MANIFEST",
                           content::ContentPackNames::SurfacePresentationBundle);

    const auto path = content::ContentUpdatePaths::FilePath(engine, channel.StorageChannel, channel.TrackedFilePath);
    const bool exists = base::FileExists(path);
    const auto digest = exists ? ComputeSha256(path) : "MISSING";
    // The -1 marks an absent file and can't be confused with an empty one, which has 0 bytes.
    const auto bytes = exists ? static_cast<std::int64_t>(std::filesystem::file_size(path)) : -1;
    // All three must hold. The digests are compared without regard to case, since hex digits may
    // be written either way.
    const bool matches =
        exists && base::EqualsIgnoreCase(digest, channel.TrackedFileSha256) && bytes == channel.TrackedFileBytes;
    report.Line("  surface_bundle path={0} fileStatus={1} expectedBytes={2} localBytes={3}", channel.TrackedFilePath,
                Verdict(matches), channel.TrackedFileBytes, bytes);
    report.Line("    remoteSha256={0}", channel.TrackedFileSha256);
    report.Line("    localSha256={0}", digest);
    report.Line("    localPath={0}", path.string());
}

}  // namespace

void AppendContentVersion(Report& report, engine::Engine& engine) {
    const auto& state = engine.Service<content::ContentUpdateRuntimeState>();
    const auto channel = state.TryGetChannel(content::ResourcesChannel);
    if (!channel)
        return report.Line("content_resources remote=UNOBSERVED startupInProgress={0} startupCompleted={1}",
                           state.StartupCheckInProgress(), state.StartupCheckCompleted());

    const auto local = content::ReadInstalledVersion(engine, channel->StorageChannel);
    report.Line("content_resources remoteVersion={0} localVersion={1} versionStatus={2}", channel->RemoteVersion, local,
                Verdict(local == channel->RemoteVersion));
    // Continues the version line, so it has to come before the next call of Line.
    report.Append(" downloads={0} deletes={1} observedUtc={2}", channel->DownloadCount, channel->DeleteCount,
                  channel->ObservedUtc);
    report.Line("  manifestUrl={0}", channel->ManifestUrl);
    AppendSurfaceBundle(report, engine, *channel);
}

}  // namespace quarne::world::diagnostics
