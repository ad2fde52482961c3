/*
 * Puts a whole client through failures and checks that the player can still reach the world: a
 * game server that dies, damaged files, disturbed datagrams, a read-only data folder, and an
 * update server that is gone or dies in mid-download. Tests that need an installed client start
 * from one shared visit, made on first use, and work on copies of its folder. A fault is put in
 * place before the step it is meant to hit, and the test then waits for a screen or a state.
 */
#include "app/whole_client.hpp"

#include "content/unreliable_server.hpp"
#include "content/updates/content_update_paths.hpp"
#include "content/updates/content_update_runtime_state.hpp"
#include "engine/canvas/overlay/overlay.hpp"
#include "native/content/content_manifest.hpp"
#include "player/replication/replicated_entity_view.hpp"
#include "protocol/payload_codec.hpp"
#include "protocol/records.hpp"
#include "protocol/replication_codec.hpp"
#include "protocol/sample_frames.hpp"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quarne::app {
namespace {

using State = tests::WholeClient::State;

/// The servers keep their accounts in a folder, so that they know the player again once they are back.
struct ServerDeath : testing::Test {
    void ExpectSignInToReachTheWorld() {
        client.SubmitSignIn("ann");
        client.EnterWorld();
        client.WalkForward(1);
    }

    /// Waits until the client is back at the sign-in screen and says why, then dismisses the explanation.
    void AwaitTheWayBack() {
        // Either text will do, since the moment of the server's death decides whether the client
        // loses a connection or waits for an answer in vain.
        const std::array explanations{client.Text("auth.connection_lost"), client.Text("auth.no_answer")};
        // The condition also acts: a failed load may stop at its retry screen, and cancelling
        // there is what brings the client on to sign-in.
        client.Await([&] {
            if (client.Ui.IsShown("RetryButton"))
                client.Ui.Click("CancelButton");
            return client.CurrentState() == State::Login &&
                   std::ranges::any_of(explanations, [&](const auto& text) { return client.Ui.Shows(text); });
        });
        if (client.Engine.Service<engine::Overlay>().FindControl("Ok"))
            client.Ui.ClickOverlay("Ok");
        client.Engine.StepFrames(2);
    }

    // Declared first and so destroyed last: the servers keep their accounts here for as long as
    // they run.
    tests::TemporaryFolder accounts;
    tests::Servers servers{{.DataFolder = accounts.Path()}};
    tests::WholeClient client{servers.ClientSettings()};
};

}  // namespace

TEST_F(ServerDeath, InAnyStateLeavesTheWayToTheWorldOpenOnceTheServerIsBack) {
    // `Reach` brings the client into the state, the game server is then destroyed, and `Then`
    // takes the step that needs it. In the world no step is needed, because the client has to
    // notice the loss by itself.
    struct Case {
        const char* State;
        std::function<void()> Reach;
        std::function<void()> Then;
    };
    // Held open by the loading case, so that the server dies while the load is waiting; completing
    // the check afterwards lets the load run into the loss.
    auto& contentCheck = client.Engine.Service<content::ContentUpdateRuntimeState>();
    const std::vector<Case> cases{
        {"signing in", [&] {}, [&] { client.SubmitSignIn("ann"); }},
        {"choosing a character",
         [&] {
             client.SubmitSignIn("ann");
             client.AwaitState(State::CharacterSelection);
         },
         [&] { client.Ui.Click("EnterButton"); }},
        {"loading the world",
         [&] {
             client.SubmitSignIn("ann");
             client.AwaitState(State::CharacterSelection);
             contentCheck.BeginStartupCheck();  // The load waits for it.
             client.Ui.Click("EnterButton");
             client.AwaitState(State::WorldLoading);
         },
         [&] { contentCheck.CompleteStartupCheck(); }},
        {"in the world",
         [&] {
             client.SubmitSignIn("ann");
             client.EnterWorld();
         },
         [&] {}},
    };
    client.Start();
    client.CreateAccount("ann");
    // Back to sign-in, where each case begins; later cases get there by leaving through the pause
    // menu.
    client.Ui.Click("CancelButton");
    client.AwaitState(State::Login);

    for (const auto& each : cases) {
        SCOPED_TRACE(each.State);
        each.Reach();
        servers.Game.reset();
        each.Then();
        AwaitTheWayBack();
        servers.Revive();
        ExpectSignInToReachTheWorld();
        client.LeaveThroughPauseMenu();
    }
}

namespace {

/// Servers, and a data folder as one visit to them leaves it, for the tests that damage the folder.
struct Played {
    // The copy is taken once the client has left the world and while it still exists, because the
    // files lie in the data folder of its engine.
    Played() {
        tests::WholeClient client{Servers.ClientSettings()};
        client.Start();
        client.CreateAccount("ann");
        client.EnterWorld();
        client.LeaveThroughPauseMenu();
        std::filesystem::copy(client.Engine.Data.Path(), Folder.Path(), std::filesystem::copy_options::recursive);
    }

    /// A client on a copy of the folder.
    std::unique_ptr<tests::WholeClient> Client() const { return Client(Servers.ClientSettings()); }
    std::unique_ptr<tests::WholeClient> Client(const shell::ClientRuntimeSettings& settings) const {
        auto client = std::make_unique<tests::WholeClient>(settings);
        // The client comes first because its engine provides the folder to copy into; the files
        // are there before the caller starts it. Damage done to them stays out of `Folder`.
        std::filesystem::copy(Folder.Path(), client->Engine.Data.Path(), std::filesystem::copy_options::recursive);
        return client;
    }

    tests::Servers Servers;
    tests::TemporaryFolder Folder;
};

const Played& PlayedOnce() {
    // Made at the first call and then shared, servers included, until the program ends. Tests must
    // therefore change only the copies that `Client` hands out.
    static const Played played;
    return played;
}

struct DamagedFile : testing::TestWithParam<const char*> {};

}  // namespace

/// Settings, preferences and bindings are the player's own: what the file held must still be in the data folder.
/// Content is the server's, and the content check puts it right.
TEST_P(DamagedFile, CostsNeitherTheWayToTheWorldNorWhatTheFileHeld) {
    const std::string name = GetParam();
    const auto original = base::ReadText(PlayedOnce().Folder / name);
    // Each damage tries another way of failing to read: no text, text that breaks off, bytes that
    // are no text, and valid JSON of an unexpected form. The length of 14 is given because the
    // garbage holds a zero byte, at which a plain literal would end.
    const std::vector<std::pair<const char*, std::string>> damages{
        {"empty", ""},
        {"truncated", original.substr(0, original.size() / 2)},
        {"garbage", std::string("\x89\0\xff{{\"\x01garbage", 14)},
        {"of the wrong shape", R"([1, "two", {"three": null}, [[]]])"},
    };
    const bool ownedByThePlayer = !name.starts_with("QuarneGame/Content/");

    for (const auto& [damage, content] : damages) {
        SCOPED_TRACE(damage);
        const auto launch = PlayedOnce().Client();
        auto& client = *launch;
        base::WriteAtomically(client.Engine.Data / name, content);

        StartClient(client.Engine);
        client.AwaitState(State::Login);
        client.SubmitSignIn("ann");
        client.EnterWorld();
        client.WalkForward(1);

        if (!ownedByThePlayer) {
            EXPECT_EQ(base::ReadText(client.Engine.Data / name), original) << "The content check repairs it.";
        } else if (!content.empty()) {
            // Any regular file counts, under whatever name, so the client may leave the damaged
            // file where it is or set it aside. An empty file held nothing to lose and is not
            // looked for.
            bool kept = false;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(client.Engine.Data.Path()))
                kept |= entry.is_regular_file() && base::ReadText(entry.path()) == content;
            EXPECT_TRUE(kept) << "What the file held is gone.";
        }
    }
}

// Paths are relative to the data folder. Those under `QuarneGame/Content/` must be repaired, while
// the contents of the first four must be preserved. The empty first argument leaves the test names
// without a prefix.
INSTANTIATE_TEST_SUITE_P(, DamagedFile,
                         testing::Values("game-settings.json", "preferences.json", "input/gameplay.bindings.json",
                                         "input/menu.bindings.json",
                                         "QuarneGame/Content/maps-world-1/installed-state.json",
                                         "QuarneGame/Content/maps-world-1/map_package.json",
                                         "QuarneGame/Content/maps-world-1/index/0.index",
                                         "QuarneGame/Content/maps-world-1/partitions/28.tile",
                                         "QuarneGame/Content/resources/installed-state.json",
                                         "QuarneGame/Content/resources/pack-surfaces.bundle"));

namespace {

/// Signs in and enters the world, and signs in again when the client says that a try has failed, as a player would: a
/// datagram damaged on the way may cost a try, but never the way forward.
void EnterDespiteFaults(tests::WholeClient& client) {
    // Being at sign-in alone does not mean failure, since a try also begins there; the overlay's
    // button marks it.
    const auto failed = [&] {
        return client.CurrentState() == State::Login && client.Engine.Service<engine::Overlay>().FindControl("Ok");
    };
    // Being in the world is not enough: until the spawn gate opens, the player is held and could
    // not walk.
    const auto standingFree = [&] {
        return client.CurrentState() == State::InWorld && !client.Player().Get<world::PlayerSpawnGate>()->IsClosed();
    };
    for (int attempt = 1; attempt <= 3; ++attempt) {
        client.SubmitSignIn("ann");
        client.Await([&] { return client.Ui.IsShown("EnterButton") || failed(); });
        if (!failed()) {
            client.Ui.Click("EnterButton");
            client.Await([&] { return standingFree() || failed(); });
        }
        if (!failed())
            return;
        // Dismissed before the next try, which would otherwise take the old overlay for its own
        // failure.
        client.Ui.ClickOverlay("Ok");
        client.Engine.StepFrames(2);
    }
    FAIL() << "Three tries in a row failed.";
}

/// Well-formed messages that make no sense: answers to requests that nobody made, ids that nobody knows and places at
/// the limits of the wire. One follows every tenth datagram of the servers, the next of the list each time; the first
/// brings others at the limits, whose views show that the nonsense arrives.
sandbox::LinkFaults Nonsense() {
    // Shared, because a copied callback must go on with the same counts and epochs, and atomic, so
    // that the servers may call it from a thread of their own.
    struct Said {
        std::atomic<int> Datagrams = 0;
        std::atomic<std::uint64_t> SessionEpoch = 0;
        std::atomic<std::uint64_t> ReplicationEpoch = 0;
    };
    return {.Follows = [said = std::make_shared<Said>()](base::ByteSpan datagram) -> std::vector<base::Bytes> {
        using namespace protocol;
        using Limit = std::numeric_limits<std::int32_t>;
        constexpr std::uint64_t Unknown = 900'001;
        constexpr std::uint64_t Unasked = std::uint64_t{1} << 60;
        const auto header = DatagramCodec::DecodeHeader(datagram);
        // Learned from the genuine datagrams that pass, so that the nonsense carries the epochs
        // now in force.
        if (header.Header.Kind == MessageKind::ZoneAccepted)
            said->ReplicationEpoch = PayloadCodec::Decode<ZoneAccepted>(header.Payload).ReplicationEpoch;
        if (header.Header.Transport.SessionEpoch != 0)
            said->SessionEpoch = header.Header.Transport.SessionEpoch;
        // Unnumbered, and of the session, so that the client's transport lets them through.
        const auto send = [&](MessageKind kind, TransportChannel channel, std::uint64_t requestId,
                              base::ByteSpan payload) {
            return DatagramCodec::EncodeWithTransport(kind, {.Channel = channel, .SessionEpoch = said->SessionEpoch},
                                                      requestId, payload);
        };
        const auto answer = [&](std::uint64_t requestId, const auto& record) {
            return send(record.Kind, TransportChannel::SessionControl, requestId, PayloadCodec::Encode(record));
        };
        const auto frame = [&](std::uint64_t tick, std::vector<DecodedEntityOp> operations) {
            return send(
                MessageKind::ReplicationFrame, TransportChannel::ReplicationReplaceable, tick,
                ReplicationCodec::EncodePayload({tick, said->ReplicationEpoch, tick, 0, 1, std::move(operations)}));
        };
        const QuantizedTransform farthest{.Cell = {Limit::max(), Limit::max(), Limit::max()},
                                          .LocalX = std::numeric_limits<std::int16_t>::max(),
                                          .Yaw = std::numeric_limits<std::uint16_t>::max()};
        const QuantizedTransform nearest{.Cell = {Limit::min(), Limit::min(), Limit::min()},
                                         .LocalX = std::numeric_limits<std::int16_t>::min()};
        const std::vector<std::function<base::Bytes()>> list{
            [&] {
                return frame(Unasked, {tests::Enter(Unknown, farthest), tests::Enter(Unknown + 1, nearest),
                                       tests::MoveTo(Unknown + 2, farthest), tests::Leave(Unknown + 3)});
            },
            [&] { return answer(Unasked, AuthGranted{.AdmissionTicket = "nobody's", .Zone = {"127.0.0.1", 9}}); },
            [&] { return answer(Unasked + 1, ZoneAccepted{.ReplicationEpoch = Unknown}); },
            [&] {
                return answer(
                    Unasked + 2,
                    InventoryPage{
                        .CharacterId = Unknown,
                        .SlotsTotal = 24,
                        .Items = {{.Slot = 3, .InstanceId = Unknown, .DefinitionId = Unknown, .Quantity = 1}}});
            },
            [&] { return answer(0, InventoryChanged{.CharacterId = Unknown, .Revision = Unknown}); },
            [&] {
                return answer(Unasked + 3, DeveloperTeleportAccepted{.CharacterId = Unknown,
                                                                     .XMillimeters = Limit::min(),
                                                                     .ZMillimeters = Limit::max()});
            },
            [&] {
                return answer(0, OwnerMovementCommitted{.CharacterId = Unknown,
                                                        .Sequence = Unasked,
                                                        .WorldXMillimeters = Limit::max(),
                                                        .WorldZMillimeters = Limit::min()});
            },
        };
        // Datagram 10 brings entry 0, 20 entry 1, 70 entry 6 and 80 entry 0 again. A turn that
        // falls before both epochs are known is skipped, and its entry waits for the next round.
        const int count = ++said->Datagrams;
        if (count % 10 != 0 || said->ReplicationEpoch == 0 || said->SessionEpoch == 0)
            return {};
        return {list[static_cast<std::size_t>(count / 10 - 1) % list.size()]()};
    }};
}

}  // namespace

TEST(ServerNonsense, DamagedDatagramsNonsenseAndAZoneOfTheLargestCrowdLeaveTheGameWhole) {
    struct Case {
        const char* Fault;
        sandbox::LinkFaults Faults;
        int Crowd = 0;
        bool ShowsOthersAtTheLimits = false;
    };
    const std::vector<Case> cases{
        {"a third of the datagrams followed by a damaged copy", {.Damaged = 0.3}},
        {"as many others in the zone as one batch can hold", {}, 16'384},
        {"well-formed nonsense among the answers", Nonsense(), 0, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Fault);
        tests::Servers servers({.Crowd = each.Crowd});
        tests::WholeClient client{servers.ClientSettings()};
        client.Start();
        client.CreateAccount("ann");
        client.Ui.Click("CancelButton");
        client.AwaitState(State::Login);
        // Set only now, so that making the account runs undisturbed and the faults fall on the
        // visits.
        servers.Game->SetFaults(each.Faults);
        for (int visit = 0; visit < 2; ++visit) {
            EnterDespiteFaults(client);
            client.WalkForward(2);
            const auto views = client.Engine.GetScene().FindAll<player::ReplicatedEntityView>();
            // The client need not show all 16'384 at once; more than 1'000 views prove that the
            // crowd arrived.
            if (each.Crowd > 0)
                EXPECT_GT(views.size(), 1'000u);
            int atTheLimits = 0;
            for (const auto* view : views) {
                const auto place = view->Object().Position();
                EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z));
                // Names end in the entity's id, and 900001 is the one that enters at the upper
                // limits. Its message comes round every 70 datagrams and must still leave a single
                // view.
                atTheLimits += view->Object().Name().ends_with("_900001") ? 1 : 0;
            }
            EXPECT_EQ(atTheLimits, each.ShowsOthersAtTheLimits ? 1 : 0);
            client.LeaveThroughPauseMenu();
        }
    }
}

namespace {

/// Keeps the threads that start from here on to the permissions of files, even when the tests run as root.
class WithoutOverridingPermissions {
public:
    // Acts on the calling thread alone; threads it starts later inherit the reduced set. Only the
    // effective bits are cleared: the permitted ones stay, and without them the destructor could
    // not raise the saved set again.
    WithoutOverridingPermissions() {
        syscall(SYS_capget, &header, saved.data());
        auto reduced = saved;
        // All three capabilities have numbers below 32 and so lie in the first element; version 3
        // spreads the set over two.
        reduced[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH | 1U << CAP_FOWNER);
        syscall(SYS_capset, &header, reduced.data());
    }
    // Has to run on the thread that made the object, as the calls concern only the caller.
    ~WithoutOverridingPermissions() { syscall(SYS_capset, &header, saved.data()); }
    WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
    WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> saved{};
};

void SetWritable(const base::Path& folder, bool writable) {
    using std::filesystem::perms;
    const auto write = perms::owner_write | perms::group_write | perms::others_write;
    const auto options = writable ? std::filesystem::perm_options::add : std::filesystem::perm_options::remove;
    // The iterator does not yield the folder itself, which therefore needs its own call. Read and
    // search bits stay as they are, so the walk still works after the folder has lost its write
    // bits.
    std::filesystem::permissions(folder, write, options);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        std::filesystem::permissions(entry.path(), write, options);
}

/// Every file below the folder with the extension, or every file at all for an empty one.
std::map<base::Path, std::string> StoredFiles(const base::Path& folder, std::string_view extension = ".json") {
    std::map<base::Path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.emplace(entry.path(), base::ReadText(entry.path()));
    }
    return files;
}

}  // namespace

TEST(ReadOnlyDataFolder, StillLetsThePlayerInAndKeepsWhatItHolds) {
    const auto launch = PlayedOnce().Client();
    auto& client = *launch;
    const auto before = StoredFiles(client.Engine.Data.Path());
    SetWritable(client.Engine.Data.Path(), false);
    {
        // Made before the client starts, because its threads take over the permissions of this
        // one, and gone before the folder is made writable again.
        const WithoutOverridingPermissions ordinaryUser;
        // Proves that the folder really refuses writing; without that the rest could pass for the
        // wrong reason.
        ASSERT_THROW(base::WriteAtomically(client.Engine.Data / "probe", "x"), base::IoError);

        StartClient(client.Engine);
        client.AwaitState(State::Login);
        client.SubmitSignIn("ann");
        client.EnterWorld();
        client.WalkForward(1);
        client.LeaveThroughPauseMenu();
        client.SubmitSignIn("ann");
        client.EnterWorld();
    }
    SetWritable(client.Engine.Data.Path(), true);
    EXPECT_EQ(StoredFiles(client.Engine.Data.Path()), before);
}

TEST(DeadUpdateServer, LetsThePlayerInWithTheInstalledContentAndExplainsAWorldWithout) {
    auto settings = PlayedOnce().Servers.ClientSettings();
    // The temporary server is destroyed at the end of this statement, which leaves a URL that it
    // no longer answers.
    const auto deadUrl = sandbox::FileServer(tests::ServedFolder(), 0).BaseUrl();
    settings.GeoBaseUrl = deadUrl + "/geo";
    settings.ResourcesManifestUrl = deadUrl + "/updates/zelto/resources/manifest.json";
    settings.MapManifestUrl = deadUrl + "/updates/zelto/maps/world-1/manifest.json";

    const auto installed = PlayedOnce().Client(settings);
    StartClient(installed->Engine);
    installed->AwaitState(State::Login);
    installed->SubmitSignIn("ann");
    installed->EnterWorld();
    installed->WalkForward(1);

    // Without a copy of the installed files there is no world to load, so the attempt must end in
    // an explained failure and a way back.
    tests::WholeClient fresh(settings);
    fresh.Start();
    fresh.SubmitSignIn("ann");
    fresh.AwaitState(State::CharacterSelection);
    fresh.Ui.Click("EnterButton");
    fresh.AwaitText("loading.failed");
    fresh.Ui.Click("CancelButton");
    fresh.AwaitState(State::Login);
}

namespace {

/// Gives the archive a comment: other bytes, so a newer version of its channel, and still a bundle that loads.
void Renew(const base::Path& bundle) {
    auto bytes = base::ReadBytes(bundle);
    // Without a comment the archive ends in its 22-byte closing record, whose last two bytes give the comment's length.
    constexpr std::size_t ClosingRecord = 22;
    ASSERT_GE(bytes.size(), ClosingRecord);
    const auto closing = bytes.end() - ClosingRecord;
    // Holds only when the record starts exactly 22 bytes from the end, so an archive that already
    // has a comment fails here.
    ASSERT_TRUE(std::equal(closing, closing + 4, std::begin({0x50, 0x4b, 0x05, 0x06})));
    ASSERT_EQ(bytes.back(), 0);
    const std::string_view comment = "renewed";
    // The length is little-endian: the low byte becomes 7 and the high byte stays the zero checked
    // above. It has to be written before the insertion, after which the same index would lie
    // inside the comment.
    bytes[bytes.size() - 2] = static_cast<std::uint8_t>(comment.size());
    bytes.insert(bytes.end(), comment.begin(), comment.end());
    base::WriteAtomically(bundle, bytes);
}

}  // namespace

TEST(UpdateServerDeath, MidDownloadCostsNeitherTheWayInNorTheInstalledContentAndTheNextStartCompletesTheUpdate) {
    struct Case {
        const char* Death;
        bool ClosesItsSockets;
        int TimeoutSeconds;
    };
    // Closed sockets should be noticed without the timeout, so it is long; silence can be noticed
    // only through it, so it is short.
    const std::vector<Case> cases{
        {"closing its sockets", true, 60},
        {"no longer answering", false, 1},
    };
    const std::string resourcesManifest = "updates/zelto/resources/manifest.json";
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Death);
        tests::UnreliableServer updates;
        std::filesystem::copy(tests::ServedFolder(), updates.Folder.Path(), std::filesystem::copy_options::recursive);
        const auto served = updates.Folder / "updates/zelto/resources";
        // The bundle has to change before the channel is published, or the manifest would describe
        // the old bytes.
        Renew(served / "pack-surfaces.bundle");
        native::PublishChannel(served, "resources");
        updates.Spoil("updates/zelto/resources/pack-surfaces.bundle", {tests::Mishap::Dies});
        auto settings = PlayedOnce().Servers.ClientSettings();
        settings.ResourcesManifestUrl = updates.Url(resourcesManifest);
        settings.MapManifestUrl = updates.Url("updates/zelto/maps/world-1/manifest.json");
        settings.ContentRequestTimeoutSeconds = each.TimeoutSeconds;

        auto launch = PlayedOnce().Client(settings);
        auto& client = *launch;
        const auto content = client.Engine.Data / "QuarneGame/Content";
        const auto installed = StoredFiles(content, "");
        StartClient(client.Engine);
        const auto part = content / "resources/pack-surfaces.bundle.part";
        // Some bytes must have arrived, or the death would not fall in the middle of the download.
        client.Await([&] { return base::FileExists(part) && std::filesystem::file_size(part) > 0; });
        if (each.ClosesItsSockets)
            updates.Stop();
        client.Await([&] { return client.Ui.Shows("Ошибка загрузки pack-surfaces.bundle: HTTP "); });
        EXPECT_TRUE(client.Ui.Shows("Не удалось проверить часть обновлений. Запуск с доступными файлами."));
        client.AwaitState(State::Login);
        // With an empty extension the comparison covers each file, so the partial download must be
        // gone too. `EXPECT_TRUE` around `==` keeps whole bundles out of the failure text.
        EXPECT_TRUE(StoredFiles(content, "") == installed) << "The installed content is no longer the old one, whole.";
        client.SubmitSignIn("ann");
        client.EnterWorld();
        client.WalkForward(1);

        // Frees the port for a working server on the same one, so the URLs in `settings` stay
        // valid. In the first case the updates have stopped already.
        updates.Stop();
        const sandbox::FileServer back(updates.Folder.Path(), static_cast<std::uint16_t>(updates.Port()));
        settings.ContentRequestTimeoutSeconds = 60;
        tests::WholeClient later(settings);
        // The next start gets the folder as the failed update left it. It must be copied before
        // `launch` is reset, which destroys the object that `client` refers to.
        std::filesystem::copy(client.Engine.Data.Path(), later.Engine.Data.Path(),
                              std::filesystem::copy_options::recursive);
        launch.reset();
        StartClient(later.Engine);
        later.AwaitState(State::Login);
        const auto version =
            native::ContentManifest::Parse(base::ReadText(updates.Folder / resourcesManifest), "resources").Version;
        EXPECT_EQ(content::ReadInstalledVersion(later.Engine, "resources"), version);
        EXPECT_EQ(base::ReadBytes(later.Engine.Data / "QuarneGame/Content/resources/pack-surfaces.bundle"),
                  base::ReadBytes(served / "pack-surfaces.bundle"));
        later.SubmitSignIn("ann");
        later.EnterWorld();
        later.WalkForward(1);
    }
}

}  // namespace quarne::app
