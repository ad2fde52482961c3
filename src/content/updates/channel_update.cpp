/*
 * Runs the update of one content channel as a coroutine that reports its progress. `Run` fetches
 * the manifest, has the native core make a plan from it, announces the plan, downloads and
 * installs file by file, and commits at the end. `FetchManifest` must come first, since it stores
 * the address that `Announce` passes on and `Download` resolves file paths against. Errors of the
 * native steps become a `ChannelFailure` with a prefix for the player, and leave `Run` before the
 * commit is complete. Use a new object for each run, as `completedBytes` is not reset.
 */
#include "content/updates/channel_update.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "base/type_name.hpp"
#include "content/assets/content_asset_resolver.hpp"
#include "content/map/native_map_package.hpp"
#include "content/updates/content_update_paths.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "engine/platform/http.hpp"
#include "engine/scene/math.hpp"

namespace quarne::content {
namespace {

using ContentPackNames::SurfacePresentationBundle;

/// Runs one step, and puts the prefix before the message of its error.
auto Attempt(const std::string& failurePrefix, auto&& step) {
    // Only a `base::Error` is converted; other exceptions pass through unchanged.
    try {
        return step();
    } catch (const base::Error& error) {
        throw ChannelFailure(failurePrefix + error.what());
    }
}

/// The file that a download is written to. Whatever of it the planner has not taken is deleted.
class PartFile {
public:
    // For `map.bin` the path is `map.bin.part`. Deleting it here removes what an interrupted run
    // may have left.
    explicit PartFile(const base::Path& target) : path(target.string() + ".part") { Delete(); }
    // A copy would delete the file in its destructor while the original still needs it.
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;
    ~PartFile() { Delete(); }

    const base::Path& Path() const { return path; }

private:
    void Delete() const {
        // The overload with an error code does not throw, which the destructor relies on. A file
        // that is already gone is no error.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    base::Path path;
};

// Searches all files of the plan, not only those to download, so the bundle is found even when it
// is up to date. Paths are normalised and compared without regard to case.
std::optional<NativeContentUpdateFile> FindSurfaceBundle(const NativeContentUpdatePlan& plan) {
    for (std::uint32_t index = 0; index < plan.FileCount(); ++index) {
        auto file = plan.GetFile(index);
        if (base::EqualsIgnoreCase(ContentUpdatePaths::NormalizeRelative(file.Path), SurfacePresentationBundle))
            return file;
    }
    return std::nullopt;
}

[[noreturn]] void FailDownload(const NativeContentUpdateFile& file, int statusCode, std::string_view error) {
    throw ChannelFailure(base::Format("Ошибка загрузки {0}: HTTP {1} {2}", file.Path, statusCode, error));
}

const char* MatchStatus(bool matches) {
    return matches ? "MATCH" : "MISMATCH";
}

}  // namespace

// `folder` is declared after `source` and so initialised later. It must read the member, because
// the parameter has been moved from by then.
ChannelUpdate::ChannelUpdate(engine::Engine& owner, ChannelSource channelSource, Reporter reporter)
    : engine(owner), source(std::move(channelSource)), report(std::move(reporter)),
      folder(ContentUpdatePaths::ChannelRoot(engine, source.Storage)) {}

engine::RoutineOf<std::optional<std::string>> ChannelUpdate::Run() {
    report("Проверка обновлений: " + source.Name, 0);
    const auto manifest = co_await FetchManifest();
    auto plan = Attempt("Native content plan отклонил " + source.Name + ": ",
                        [&] { return NativeContentCore::CreateUpdatePlan(manifest, source.Name, folder); });
    Announce(plan);

    // A plan with deletions alone does not end here: with 0 downloads and 2 deletions the loop
    // below does nothing, but the commit follows and the new version is returned.
    if (plan.DownloadCount() == 0 && plan.DeleteCount() == 0) {
        // An empty plan is committed as well, and for the map channel this still checks that the
        // package opens.
        Commit(plan, "Не удалось зафиксировать состояние контента: ");
        LogInstalledVsRemote(plan);
        report(source.Name + " уже актуален: " + plan.Version(), 1);
        co_return std::nullopt;
    }

    for (std::uint32_t index = 0; index < plan.DownloadCount(); ++index)
        co_await Download(plan, index);
    Commit(plan, "Native commit обновления не выполнен: ");
    // Reached only after a successful commit, so a failed one does not invalidate the resolver.
    if (IsResources())
        engine.Service<ContentAssetResolver>().Invalidate();
    LogInstalledVsRemote(plan);
    report(source.Name + " обновлён до " + plan.Version(), 1);
    co_return plan.Version();
}

engine::RoutineOf<base::Bytes> ChannelUpdate::FetchManifest() {
    // Kept in its resolved form, as the base for the file addresses in `Download`.
    manifestUrl = engine::TryResolveHttpUrl(source.ManifestUrl).value_or("");
    if (manifestUrl.empty())
        throw ChannelFailure("Некорректный URL manifest: " + source.ManifestUrl);

    auto request = engine.Service<engine::HttpClient>().Get(
        manifestUrl, {.TimeoutSeconds = static_cast<double>(source.TimeoutSeconds)});
    co_await engine::Until([&] { return request.IsDone(); });
    auto response = request.Take();
    if (!response.Succeeded()) {
        throw ChannelFailure(base::Format("Не удалось получить manifest {0}: HTTP {1} {2}", source.Name,
                                          response.StatusCode, response.Error));
    }
    co_return std::move(response.Body);
}

/// Tells the diagnostics what the server offers, and the resolver which bundles there are going to be.
void ChannelUpdate::Announce(const NativeContentUpdatePlan& plan) const {
    // Other channels, and a plan without the bundle, record an empty tracked file.
    const auto tracked = (IsResources() ? FindSurfaceBundle(plan) : std::nullopt).value_or(NativeContentUpdateFile());
    engine.Service<ContentUpdateRuntimeState>().RecordRemotePlan({.ManifestChannel = source.Name,
                                                                  .StorageChannel = source.Storage,
                                                                  .ManifestUrl = manifestUrl,
                                                                  .RemoteVersion = plan.Version(),
                                                                  .DownloadCount = plan.DownloadCount(),
                                                                  .DeleteCount = plan.DeleteCount(),
                                                                  .TrackedFilePath = tracked.Path,
                                                                  .TrackedFileBytes = tracked.Bytes,
                                                                  .TrackedFileSha256 = tracked.Sha256});
    // Goes through all files of the plan, so bundles that need no download are registered too. For
    // other channels the condition fails at once.
    for (std::uint32_t index = 0; IsResources() && index < plan.FileCount(); ++index) {
        if (const auto path = plan.GetFile(index).Path; base::EndsWithIgnoreCase(path, ".bundle"))
            engine.Service<ContentAssetResolver>().RegisterBundle(path);
    }
}

engine::Routine ChannelUpdate::Download(NativeContentUpdatePlan& plan, std::uint32_t downloadIndex) {
    const auto file =
        Attempt("Не удалось получить native download action: ", [&] { return plan.GetDownload(downloadIndex); });
    const auto url = engine::TryResolveHttpUrl(file.Path, manifestUrl);
    // No request was made, so the status is given as 0.
    if (!url)
        FailDownload(file, 0, "The address is not a valid http or https address.");
    const auto target = ContentUpdatePaths::FilePath(engine, source.Storage, file.Path);
    if (!target.has_parent_path())
        throw ChannelFailure("Не удалось определить каталог для " + file.Path);
    base::CreateFolder(target.parent_path());

    // Declared before the request, so that the request is destroyed first and the file is deleted
    // after it, also when a step below throws.
    const PartFile part(target);
    // The size in the plan is also the limit for the response.
    auto request =
        engine.Service<engine::HttpClient>().Get(*url, {.TimeoutSeconds = static_cast<double>(source.TimeoutSeconds),
                                                        .File = part.Path(),
                                                        .MaxBytes = static_cast<std::uint64_t>(file.Bytes)});
    // At least 1, so that a plan of empty files does not divide by zero.
    const auto totalBytes = static_cast<double>(std::max<std::int64_t>(1, plan.DownloadBytes()));
    // The body runs before the first test, so even a request that finishes at once is reported.
    // With 300 bytes completed, a file of 200 at half and a total of 1000, the fraction is (100 +
    // 300) / 1000 = 0.4.
    do {
        const float received = request.Progress() * static_cast<float>(file.Bytes) + static_cast<float>(completedBytes);
        report(source.Name + ": " + file.Path, engine::Clamp01(static_cast<float>(received / totalBytes)));
        co_await engine::NextFrame();
    } while (!request.IsDone());

    if (const auto response = request.Take(); !response.Succeeded())
        FailDownload(file, response.StatusCode, response.Error);
    // Must happen while `part` is alive, since its destructor deletes what is left at that path.
    Attempt("Native install отклонил " + file.Path + ": ", [&] { plan.InstallDownload(downloadIndex, part.Path()); });
    // Added only after the install, when this file's own progress no longer counts; the next file
    // starts from this sum.
    completedBytes += file.Bytes;
}

void ChannelUpdate::Commit(NativeContentUpdatePlan& plan, const std::string& failurePrefix) const {
    // Both steps share one `Attempt`, so a map that fails to open gets the caller's prefix too and
    // `plan.Commit` is not reached. The package is opened only as a test and disposed before the
    // commit.
    Attempt(failurePrefix, [&] {
        // A map that cannot be opened must not be recorded as installed.
        if (source.Name == MapManifestChannel)
            NativeMapPackage::Open(folder).Dispose();
        plan.Commit();
    });
}

// Called after the commit, so the installed version is read back rather than assumed. A mismatch
// is only logged and does not fail the update.
void ChannelUpdate::LogInstalledVsRemote(const NativeContentUpdatePlan& plan) const {
    const auto installed = ReadInstalledVersion(engine, source.Storage);
    const auto versions =
        base::Format("[CONTENT UPDATE][VERIFY] channel={0} remoteVersion={1} localVersion={2} versionStatus={3}",
                     source.Name, plan.Version(), installed, MatchStatus(installed == plan.Version()));
    if (!IsResources())
        base::LogInfo("{0} downloads={1} deletes={2}", versions, plan.DownloadCount(), plan.DeleteCount());
    else if (const auto bundle = FindSurfaceBundle(plan))
        base::LogInfo("{0} {1}", versions, DescribeLocalBundle(*bundle));
    else
        base::LogWarning("{0} bundle={1} status=NOT_IN_REMOTE_MANIFEST", versions, SurfacePresentationBundle);
}

std::string ChannelUpdate::DescribeLocalBundle(const NativeContentUpdateFile& bundle) const {
    const auto path = ContentUpdatePaths::FilePath(engine, source.Storage, bundle.Path);
    std::string status;
    // An error while checking becomes part of the log line, as in `ERROR:` and the type's name, so
    // that this diagnosis does not fail an update already committed.
    try {
        status = MatchStatus(NativeContentCore::FileMatches(path, bundle.Bytes, bundle.Sha256));
    } catch (const base::Error& error) {
        status = "ERROR:" + base::ShortTypeName(typeid(error));
    }
    return base::Format("bundle={0} bytes={1} sha256={2} localFileStatus={3} localPath='{4}'", bundle.Path,
                        bundle.Bytes, bundle.Sha256, status, path.string());
}

// Decided by the name in the manifest, not by the storage folder.
bool ChannelUpdate::IsResources() const {
    return source.Name == ResourcesChannel;
}

}  // namespace quarne::content
