/*
 * Checks what ends when, at three levels: one scope that runs its teardowns, the coordinator that
 * starts and ends scopes as the session and the scene change, and the memory coordinator that
 * calls its participants and sweeps unreferenced assets. Since order matters most, the tests note
 * each teardown in a string or a list and compare the whole sequence. Session events come from the
 * fake ports, and a frame is stepped after a scene load or a sweep request before the outcome is
 * checked.
 */
#include "shell/configuration/client_composition_config.hpp"
#include "shell/lifetime/client_lifetime_coordinator.hpp"
#include "shell/lifetime/client_memory_cleanup_coordinator.hpp"
#include "support/error_of.hpp"
#include "support/fake_ports.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::shell {
namespace {

using testing::ElementsAre;
using enum ClientMemoryCleanupReason;

TEST(LifetimeScope, RunsEachTeardownOnceLastFirstWhateverTheyDo) {
    std::string order;
    ClientLifetimeScope scope("Scene");
    scope.Begin();
    scope.Register([&] { order += 'A'; });
    scope.Register([] { throw base::Error("broken"); });
    scope.Register([&] {
        // Registering on a scope that is being torn down runs the action at once, so N is noted
        // before C.
        scope.Register([&] { order += 'N'; });
        order += 'C';
    });
    const auto early = scope.Register([&] { order += 'E'; });
    // Disposing a registration runs its teardown and takes it off the scope; the second call does
    // nothing. Of four registrations three are left.
    early.Dispose();
    early.Dispose();
    EXPECT_EQ(scope.RegistrationCount(), 3u);
    EXPECT_EQ(tests::ErrorOf([&] { scope.Begin(); }), "Lifetime scope 'Scene' is already active.");

    // Renew runs the remaining teardowns last first, past the one that throws, which gives N, C
    // and A after the early E. It also starts generation 2, and End then finds nothing left to
    // run.
    scope.Renew();
    scope.End();

    EXPECT_EQ(order, "ENCA");
    EXPECT_EQ(scope.Generation(), 2u);
}

TEST(LifetimeCoordinator, FollowsTheSessionAndTheScene) {
    tests::TestEngine engine;
    tests::FakePorts ports;
    std::vector<std::string> ended;
    // Held in an optional so that the test can destroy the coordinator midway and still see what
    // that ends.
    std::optional<ClientLifetimeCoordinator> lifetimes(std::in_place, engine, ports, ports);
    // Gives a scope a teardown that notes its name. Taking the list empties it, so each check sees
    // only what ended since the one before.
    const auto watch = [&](ClientLifetimeScope& scope) { scope.Register([&] { ended.push_back(scope.Name()); }); };
    const auto takeEnded = [&] { return std::exchange(ended, {}); };
    base::Subscriptions subscriptions;
    subscriptions += lifetimes->AuthenticatedSessionStarted.Subscribe(watch);
    subscriptions += lifetimes->WorldSessionStarted.Subscribe(watch);
    subscriptions += lifetimes->SceneStarted.Subscribe(watch);
    // The application scope already exists once the coordinator is built, so it is watched
    // directly and not through an event.
    watch(lifetimes->Application());

    ports.CharacterActivated().Raise({});
    // A second activation with no release between replaces the world session: the first one ends.
    // The reset and the release that follow end the second one just once between them.
    ports.CharacterActivated().Raise({});
    EXPECT_THAT(takeEnded(), ElementsAre("WorldSession"));
    ports.WorldReset().Raise();
    ports.CharacterReleased().Raise({});
    EXPECT_THAT(takeEnded(), ElementsAre("WorldSession"));
    ports.CharacterActivated().Raise({});
    // Authenticated has not been raised so far, yet an authenticated session ends here too, so the
    // character's events alone are enough to start one.
    ports.ConnectionFailed().Raise("lost");
    EXPECT_THAT(takeEnded(), ElementsAre("WorldSession", "AuthenticatedSession"));

    ports.Authenticated().Raise();
    ports.CharacterActivated().Raise({});
    engine.GetScene().Load("GameScene");
    engine.StepFrame();
    // Destroying the coordinator ends whatever is still active, from the innermost scope to the
    // outermost.
    lifetimes.reset();
    EXPECT_THAT(takeEnded(), ElementsAre("Scene", "WorldSession", "AuthenticatedSession", "Application"));
}

// Notes the reason before it throws, so a failed cleanup is still counted as a call.
struct Cache : IClientMemoryCleanupParticipant {
    void Cleanup(ClientMemoryCleanupReason reason) override {
        Reasons.push_back(reason);
        if (Fails)
            throw base::Error("stuck");
    }
    bool Fails = false;
    std::vector<ClientMemoryCleanupReason> Reasons;
};

TEST(MemoryCleanup, ReachesEveryParticipantOnceDespiteFailures) {
    tests::TestEngine engine;
    // The participants and the registrations are declared outside the block, so they outlive the
    // coordinator, whose end is what brings the ApplicationShutdown call.
    Cache sound, broken;
    broken.Fails = true;
    base::Subscriptions registrations;
    {
        ClientMemoryCleanupCoordinator memory(engine);
        registrations += memory.Register(sound);
        // Registering the same participant twice must still give one call for each cleanup.
        registrations += memory.Register(sound);
        auto leaving = memory.Register(broken);
        engine.LowMemory.Raise();
        // Once its registration is gone the failing participant is not called at shutdown, which
        // is why the log holds one error and not two.
        leaving.Reset();
    }
    EXPECT_THAT(sound.Reasons, ElementsAre(LowMemory, ApplicationShutdown));
    EXPECT_THAT(engine.Log.Errors(), ElementsAre(testing::EndsWith("::Cache' failed for LowMemory: stuck")));
}

TEST(MemoryCleanup, SweepsAssetsWhenAWorldEndsButNotBetweenScreens) {
    tests::TestEngine engine;
    ClientMemoryCleanupCoordinator memory(engine);
    for (int round = 0; round < 2; ++round) {
        // The returned handle is dropped at once and only a weak pointer stays, so the asset lives
        // on just until a sweep takes it.
        const std::weak_ptr unused = LoadRuntimeSettings(engine);
        memory.Request(ScreenTransition);
        engine.StepFrame();
        EXPECT_FALSE(unused.expired());
        memory.Request(WorldEnded);
        engine.StepFrame();
        EXPECT_TRUE(unused.expired());

        // A change of screen earlier in the same frame does not hold the sweep back.
        const std::weak_ptr unusedAgain = LoadRuntimeSettings(engine);
        memory.Request(ScreenTransition);
        memory.Request(WorldEnded);
        engine.StepFrame();
        EXPECT_TRUE(unusedAgain.expired());
    }
}

/// Keeps an asset for as long as it lives.
struct AssetHolder final : engine::Component {
    explicit AssetHolder(engine::Asset<ClientRuntimeSettings> asset) : Held(std::move(asset)) {}
    engine::Asset<ClientRuntimeSettings> Held;
};

// The last objects of a world may be destroyed in the very frame that sweeps, as when the world's entities are let go
// of only once the server has answered the leaving.
TEST(MemoryCleanup, SweepsTheAssetsOfWhatTheSameFrameDestroyed) {
    tests::TestEngine engine;
    ClientMemoryCleanupCoordinator memory(engine);
    for (const bool destroyedFirst : {true, false}) {
        auto& holder = engine.Create("Holder");
        // The component is the only owner that the test keeps, so the asset can go only once the
        // holder is really destroyed. Both orders of destroying and requesting must end in the
        // same frame.
        const std::weak_ptr held = holder.Add<AssetHolder>(LoadRuntimeSettings(engine)).Held;
        if (destroyedFirst)
            holder.Destroy();
        memory.Request(WorldEnded);
        if (!destroyedFirst)
            holder.Destroy();
        engine.StepFrame();
        EXPECT_TRUE(held.expired()) << "destroyed first: " << destroyedFirst;
    }
}

}  // namespace
}  // namespace quarne::shell
