/*
 * Runs the client's startup content check against a local server whose answers can be spoiled, and
 * compares what lands on disk with what was published. The fixture publishes a resources channel
 * and a map channel. Each Start is one launch over a data folder: its constructor begins the
 * check, and Finish steps the engine until the gate opens and returns the logged errors. Launches
 * that share a folder follow one another, so one has to cope with whatever the previous one left.
 * Settings are copied into a Start and must be changed before it is built.
 */
#include "content/updates/content_update_bootstrap.hpp"

#include "content/map/native_installed_map.hpp"
#include "content/surfaces/surface_presentation_registry_provider.hpp"
#include "content/unreliable_server.hpp"
#include "content/updates/content_update_paths.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "engine/canvas/text/text.hpp"
#include "native/content/content_manifest.hpp"
#include "sandbox/file_server.hpp"
#include "shell/configuration/configuration_providers.hpp"
#include "support/installed_map.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using tests::Mishap;
using Files = std::map<std::string, base::Bytes>;

/// One start of the client, as far as its content check goes.
struct Start : tests::TestEngine, shell::IContentUpdateConfigurationProvider {
    // Settings is filled before the body runs, because Create receives this object as the provider
    // of the configuration.
    Start(const base::Path& data, shell::ContentUpdateStartupConfiguration wanted)
        : TestEngine({.DataFolder = data}), Settings(std::move(wanted)) {
        ContentUpdateBootstrap::Create(*this, this);
    }

    std::optional<shell::ContentUpdateStartupConfiguration> TryGetStartupConfiguration() override { return Settings; }

    bool IsThrough() { return Service<ContentUpdateRuntimeState>().StartupCheckCompleted(); }

    /// The errors that were logged on the way.
    std::vector<std::string> Finish() {
        // If the gate does not open in time this fails the test but still returns the errors
        // logged so far.
        EXPECT_TRUE(StepUntil([&] { return IsThrough(); }));
        return Log.Errors();
    }

    std::string Shown(const std::string& label) const {
        // Usable only while the startup screen exists, since the object is looked up and
        // dereferenced without a check.
        return GetScene().FindObject(label)->Get<engine::Text>()->GetText();
    }

    bool CanMountMap(std::string& error) { return Service<NativeInstalledMap>().TryMount("world-1", error); }

    shell::ContentUpdateStartupConfiguration Settings;
};

Files FilesIn(const base::Path& folder) {
    Files files;
    // With an error code a missing folder gives an empty range instead of an exception, so a
    // channel that was never installed compares as having no files.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        const auto name = entry.path().filename().string();
        // The manifest and the state file are bookkeeping, not content, and are left out so that a
        // published and an installed folder can be compared directly.
        if (entry.is_regular_file() && name != native::ManifestName && name != native::InstalledStateName)
            files[entry.path().lexically_relative(folder)] = base::ReadBytes(entry);
    }
    return files;
}

base::Path Installed(const base::Path& data, const std::string& channel) {
    return data / "QuarneGame/Content" / channel;
}

class ContentUpdateTest : public testing::Test {
protected:
    ContentUpdateTest() {
        Publish("a.bundle", "first a");
        Publish("deep/b.txt", "first b");
        PublishMap(tests::TinyMap());
    }

    void Publish(const std::string& path, std::string_view content) const {
        base::WriteAtomically(server.Folder / "resources" / path, content);
        // The manifest is rebuilt from the whole folder after the write. A file removed earlier
        // disappears from it only at this point.
        native::PublishChannel(server.Folder / "resources", "resources");
    }

    void PublishMap(const native::MapSource& source) const {
        native::WriteMapPackage(server.Folder / "map", source);
        native::PublishChannel(server.Folder / "map", "map");
    }

    void ExpectStartToRepair(const base::Path& folder) const {
        // The temporary Start is destroyed at the end of this statement, so the engine has shut
        // down before the folders are compared. Missing, changed and surplus files all break the
        // equality.
        EXPECT_THAT(Start(folder, settings).Finish(), IsEmpty());
        EXPECT_EQ(FilesIn(Installed(folder, "resources")), FilesIn(server.Folder / "resources"));
        EXPECT_EQ(FilesIn(Installed(folder, "maps-world-1")), FilesIn(server.Folder / "map"));
    }

    tests::UnreliableServer server;
    tests::TemporaryFolder data;
    shell::ContentUpdateStartupConfiguration settings{true, "world-1", server.Url("resources/manifest.json"),
                                                      server.Url("map/manifest.json"), 60};
};

TEST_F(ContentUpdateTest, InstallsTheSampleContentFromTheSandbox) {
    const sandbox::FileServer sandbox(tests::ServedFolder(), 0);
    settings.ResourcesManifestUrl = sandbox.BaseUrl() + "/updates/zelto/resources/manifest.json";
    settings.MapManifestUrl = sandbox.BaseUrl() + "/updates/zelto/maps/world-1/manifest.json";
    Start start(data.Path(), settings);
    EXPECT_THAT(start.Finish(), IsEmpty());

    std::string error;
    EXPECT_TRUE(start.CanMountMap(error)) << error;
    EXPECT_THAT(start.Service<SurfacePresentationRegistryProvider>().Resolve()->ValidateRegistry(), IsEmpty());
    EXPECT_THAT(start.Log.Warnings(), IsEmpty());
    // One match for each of the two channels.
    EXPECT_EQ(start.Log.Count("versionStatus=MATCH"), 2);
    EXPECT_TRUE(start.Log.Contains("localFileStatus=MATCH"));
    // Channels are found regardless of case.
    EXPECT_EQ(start.Service<ContentUpdateRuntimeState>().TryGetChannel("RESOURCES").value().TrackedFilePath,
              "pack-surfaces.bundle");
    EXPECT_EQ(start.GetScene().FindObject("ContentUpdateStartup", engine::Search::All), nullptr);
}

TEST_F(ContentUpdateTest, LaterStartsFetchOnlyWhatChanged) {
    ExpectStartToRepair(data.Path());
    // Taking the requests also clears the record, so the next check sees only what the second
    // start asked for.
    server.TakeRequests();
    ExpectStartToRepair(data.Path());
    // With nothing changed, the two manifests are all that is fetched.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("resources/manifest.json", "map/manifest.json"));

    // Removed before Publish rebuilds the manifest, so the client has to delete its own copy. No
    // request for it may appear below.
    fs::remove(server.Folder / "resources/deep/b.txt");
    Publish("a.bundle", "other a");
    // This damage is on the client's side while the map's manifest is unchanged. Comparing
    // versions alone would miss it; the installed files themselves must be checked.
    base::WriteAtomically(Installed(data.Path(), "maps-world-1/partitions/3.tile"), "rotten");
    ExpectStartToRepair(data.Path());
    EXPECT_THAT(server.TakeRequests(), ElementsAre("resources/manifest.json", "resources/a.bundle", "map/manifest.json",
                                                   "map/partitions/3.tile"));
}

TEST_F(ContentUpdateTest, ABadServerInstallsNothingUnverifiedAndTheNextStartRepairsIt) {
    const std::tuple<std::string, Mishap, std::string> cases[] = {
        {"manifest.json", Mishap::NotFound, "Не удалось получить manifest resources: HTTP 404 "},
        {"manifest.json", Mishap::WrongBytes,
         "Native content plan отклонил resources: Native content manifest rejected: Json."},
        {"a.bundle", Mishap::NotFound, "Ошибка загрузки a.bundle: HTTP 404 "},
        {"a.bundle", Mishap::CutShort, "Ошибка загрузки a.bundle: HTTP "},
        {"a.bundle", Mishap::WrongBytes, "Native install отклонил a.bundle: "},
    };
    for (const auto& [path, mishap, message] : cases) {
        // A new folder for each case, as an earlier install would hide whether the failed one left
        // something behind.
        const tests::TemporaryFolder fresh;
        // The single mishap is used up by the first request for this path, which is why the
        // repairing start at the end of the loop gets a sound answer.
        server.Spoil("resources/" + path, {mishap});
        EXPECT_THAT(Start(fresh.Path(), settings).Finish(), ElementsAre(StartsWith("[CONTENT UPDATE] " + message)));
        // A channel installs as a whole or not at all: even the intact deep/b.txt must be absent.
        // The map channel is independent and installs completely.
        EXPECT_THAT(FilesIn(Installed(fresh.Path(), "resources")), IsEmpty());
        EXPECT_EQ(FilesIn(Installed(fresh.Path(), "maps-world-1")), FilesIn(server.Folder / "map"));
        ExpectStartToRepair(fresh.Path());
    }
}

TEST_F(ContentUpdateTest, ASlowServerIsGivenUpOn) {
    auto impatient = settings;
    impatient.RequestTimeoutSeconds = 0;
    server.Spoil("resources/manifest.json", {Mishap::Stall});
    // Status 0 stands for a request that got no HTTP answer. Other errors are tolerated here,
    // because with no time allowed the map's request may fail too.
    EXPECT_THAT(Start(data.Path(), impatient).Finish(), testing::Contains(HasSubstr("manifest resources: HTTP 0 ")));
    server.Spoil("resources/manifest.json", {});
    ExpectStartToRepair(data.Path());
}

TEST_F(ContentUpdateTest, FailuresAreShownForAMomentEvenWhilePausedAndThenTheGateOpens) {
    settings.ResourcesManifestUrl = "ftp://127.0.0.1/manifest.json";
    // This server is destroyed at the end of the statement, so nothing answers at its address.
    // Together with the unsupported scheme above, both channels fail in different ways.
    settings.MapManifestUrl = tests::UnreliableServer().Url("gone");
    Start start(data.Path(), settings);
    // With scaled time standing still, the message can only expire if its delay is measured in
    // unscaled time.
    start.SetTimeScale(0);
    ContentUpdateBootstrap::Create(start, &start);
    EXPECT_THAT(start.Log.Warnings(), ElementsAre("Startup content gate is already running; duplicate start ignored."));

    ASSERT_TRUE(start.StepUntil([&] { return start.Shown("Percent") == "100%"; }));
    EXPECT_THAT(start.Shown("Status"),
                StartsWith("Не удалось проверить часть обновлений. Запуск с доступными файлами.\n"
                           "Некорректный URL manifest: ftp://127.0.0.1/manifest.json\n"
                           "Не удалось получить manifest map: HTTP 0 "));
    // The two steps bracket the delay: the gate is still shut after 1.4 seconds and open after
    // 1.6.
    start.StepFor(1.4);
    EXPECT_FALSE(start.IsThrough());
    start.StepFor(0.2);
    EXPECT_TRUE(start.IsThrough());
}

TEST_F(ContentUpdateTest, SwitchedOffItOpensTheGateAtOnce) {
    settings.Enabled = false;
    Start start(data.Path(), settings);
    // No frame has been stepped yet, so the gate must have opened during construction, without
    // creating a screen.
    EXPECT_TRUE(start.IsThrough());
    EXPECT_EQ(start.GetScene().ObjectCount(), 0u);
}

TEST_F(ContentUpdateTest, AMapThatCannotBeOpenedIsNotRecordedAsInstalled) {
    // Publishing again after the removal makes the manifest agree with the incomplete folder. The
    // downloads therefore succeed, and the gap is noticed only when the map is opened.
    fs::remove(server.Folder / "map/partitions/2.tile");
    native::PublishChannel(server.Folder / "map", "map");
    Start start(data.Path(), settings);
    EXPECT_THAT(start.Finish(), ElementsAre("[CONTENT UPDATE] Native commit обновления не выполнен: "
                                            "Native map package open failed: status=-4, reason=Files."));
    // The version is recorded only after the map could be opened; otherwise a later start would
    // take the unusable map for installed.
    EXPECT_EQ(ReadInstalledVersion(start, "maps-world-1"), "MISSING");
}

TEST_F(ContentUpdateTest, CutOffAtAnyFrameTheMapIsWholeOrRefusedAndTheNextStartRepairsIt) {
    ExpectStartToRepair(data.Path());
    auto raised = tests::TinyMap();
    // Heights are given in millimetres: 50'000 is sampled as 50 metres below, which tells the new
    // map from the old one.
    raised.HeightAt = [](std::int64_t, std::int64_t) { return 50'000; };
    PublishMap(raised);

    // A copy of the data folder is what a kill at that moment would leave behind.
    std::deque<tests::TemporaryFolder> remains;
    Start update(data.Path(), settings);
    for (; !update.IsThrough(); update.StepFrame()) {
        // Background work has to finish before the copy, or files could change while they are
        // being copied.
        update.Tasks().WaitUntilIdle();
        fs::copy(data.Path(), remains.emplace_back().Path(), fs::copy_options::recursive);
    }

    int refused = 0;
    for (const auto& folder : remains) {
        // The empty configuration names no server, so this start has to judge the folder exactly
        // as the interruption left it.
        Start offline(folder.Path(), {});
        if (std::string error; offline.CanMountMap(error)) {
            const auto& map = offline.Service<NativeInstalledMap>();
            // Both distant points must be at 50 metres or neither. A map mixed from old and new
            // tiles would give one of each.
            EXPECT_EQ(map.TrySampleHeightMeters(0, 0).value() == 50, map.TrySampleHeightMeters(999, 999).value() == 50);
        } else {
            EXPECT_THAT(error, HasSubstr("reason=Fence"));
            ++refused;
        }
        ExpectStartToRepair(folder.Path());
    }
    // At least one copy must have been caught in the middle of the update, or the loop would have
    // shown nothing about interruptions.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace quarne::content
