/*
 * Checks the host that ties the primary screen and its overlays to the client's state. Attaching a
 * root object gives a lease that collects teardowns; a change of state, a successor or the end of
 * the host ends the lease and destroys the root. The fixture itself acts as the memory cleanup
 * service and counts the requests.
 */
#include "shell/lifetime/client_lifetime_scope.hpp"
#include "shell/lifetime/client_memory_cleanup_coordinator.hpp"
#include "shell/presentation/client_primary_screen_host.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace quarne::shell {
namespace {

using enum ClientPrimaryScreenState;
using Root = engine::Handle<engine::SceneObject>;

struct ScreenHost : testing::Test, IClientMemoryCleanupService {
    // This first transition already requests one cleanup, so the counts in the tests start from 1.
    ScreenHost() { Host.TransitionTo(Login); }
    base::Subscription Register(IClientMemoryCleanupParticipant&) override { return {}; }
    void Request(ClientMemoryCleanupReason) override { ++Cleanups; }

    tests::TestEngine Engine;
    int Cleanups = 0;
    ClientPrimaryScreenHost Host{*this};
};

TEST_F(ScreenHost, OnlyAChangeOfStateTakesTheOverlayAndThenTheScreenDown) {
    const Root screen = Engine.Create(), overlay = Engine.Create();
    std::string order;
    base::Signal<> event;
    const auto lease = Host.AttachPrimary(Login, *screen);
    lease->Register([&] { order += screen->IsActiveSelf() ? "shown " : "hidden "; });
    // The lease owns the subscription, so the second Raise below reaches nobody.
    lease->Register(ReleaseOf(event.Subscribe([&] { order += "event "; })));
    Host.AttachTransitionOverlay("authentication", *overlay)->Register([&] { order += "overlay "; });
    // Attaching the same root again gives back the lease it already has.
    EXPECT_EQ(Host.AttachPrimary(Login, *screen), lease);

    // Moving to the state that is already set takes nothing down and requests no cleanup.
    Host.TransitionTo(Login);
    event.Raise();
    EXPECT_EQ(Cleanups, 1);
    Host.TransitionTo(CharacterSelection);
    event.Raise();

    // The overlay goes first, and the screen is already hidden when its own teardown runs.
    EXPECT_EQ(order, "event overlay hidden ");
    EXPECT_EQ(Cleanups, 2);
    EXPECT_FALSE(screen || overlay || lease->IsAlive());
}

TEST_F(ScreenHost, AScreenThatComesTooLateIsDestroyedAndReleasesAtOnce) {
    const Root shown = Engine.Create(), late = Engine.Create(), afterTheEnd = Engine.Create();
    Host.AttachPrimary(Login, *shown);
    bool released = false;
    // The host is still in Login, so this screen is refused: its root is destroyed and the
    // teardown runs as soon as it is registered.
    Host.AttachPrimary(CharacterSelection, *late)->Register([&] { released = true; });
    EXPECT_TRUE(shown && !late && released);

    Host.Dispose();
    EXPECT_FALSE(Host.AttachTransitionOverlay("", *afterTheEnd)->IsAlive());
    EXPECT_FALSE(shown || afterTheEnd);
}

TEST_F(ScreenHost, AnOldLeaseDoesNotTouchItsSuccessor) {
    const Root first = Engine.Create(), second = Engine.Create();
    const auto displaced = Host.AttachPrimary(Login, *first);
    const auto current = Host.AttachPrimary(Login, *second);
    // This lease ended when the second screen took its place; disposing it again must leave the
    // successor alone.
    displaced->Dispose();
    EXPECT_TRUE(!first && current->IsAlive());

    current->Dispose();
    Host.TransitionTo(InWorld);
    EXPECT_TRUE(second) << "A screen that gave its lease up keeps its object.";
}

}  // namespace
}  // namespace quarne::shell
