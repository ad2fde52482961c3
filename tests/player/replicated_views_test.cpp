/*
 * Checks how replicated entities become scene objects. The fixture raises events and sets render
 * samples on fake ports, the presenter reacts by creating, updating or removing views, and the
 * tests look at the resulting scene. Events decide which views exist and what state they carry,
 * whereas samples taken up in a frame move them. Later tests cover the animation of remote players
 * and templates that are unsuitable or faulty.
 */
#include "engine/animation/animator.hpp"
#include "engine/input/player_input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/renderer.hpp"
#include "player/presentation/local_player_control_scope.hpp"
#include "player/replication/remote_player_motion_source.hpp"
#include "player/replication/replicated_entity_template_resolver.hpp"
#include "player/replication/replicated_entity_view.hpp"
#include "player/replication/replicated_world_presenter.hpp"
#include "player/view_fixture.hpp"
#include "support/fake_ports.hpp"

namespace quarne::player {
namespace {

using engine::Vec3;
using protocol::ChangeMask;
using protocol::ReplicatedKind;
using tests::IsAbout;
using Mode = protocol::AuthoritativeMovementMode;

constexpr std::uint64_t OwnEntity = 1;

class ReplicatedViews : public testing::Test {
protected:
    // The world is entered before the presenter is configured, so the presenter starts out with a
    // known own entity.
    ReplicatedViews() {
        port->EnterWorld(OwnEntity);
        presenter.Configure(port, game.Template("Quarne/Player/RemotePlayer"));
    }

    // Stores the state before raising the event, so that the port's world and the event agree. The
    // reference returned is to the stored state; changing it tells the presenter nothing until a
    // test raises EntityChanged.
    ports::ReplicatedEntityState& Enter(std::uint64_t id, ReplicatedKind kind = ReplicatedKind::Player) {
        auto& state = port->World[id];
        state = {.EntityId = id, .Kind = kind, .HasKind = true, .Position = {1, 2, 3}, .HasTransform = true};
        port->EntityEntered().Raise(state);
        return state;
    }

    // Replaces the whole list of render samples with a single one and steps a frame. Metres become
    // whole millimetres and degrees become thousandths, so a yaw of 270 is sent as 270000.
    void Sample(std::uint64_t id, Vec3 position, std::uint32_t yaw = 0) {
        const auto millimetres = [](float metres) { return std::lround(metres * 1000); };
        port->RenderTransforms = {
            {id, 0, millimetres(position.x), millimetres(position.y), millimetres(position.z), yaw * 1000}};
        game.StepFrame();
    }

    // Raises the change without touching the stored world, and the mask names just the mode.
    void SetMode(std::uint64_t id, Mode mode) {
        port->EntityChanged().Raise({.EntityId = id, .MovementMode = mode, .HasMovementMode = true},
                                    ChangeMask::MovementMode);
    }

    // Looks the view up anew at each call, so it finds the replacement after a view has been
    // rebuilt. The entity must have a view.
    engine::SceneObject& Shown(std::uint64_t id) { return engine::Handle(presenter.FindView(id))->Object(); }

    tests::ViewEngine game;
    std::shared_ptr<tests::FakePorts> port = std::make_shared<tests::FakePorts>();
    ReplicatedWorldPresenter& presenter = ReplicatedWorldPresenter::CreatePresenter(game);
};

TEST_F(ReplicatedViews, ComeAndGoWithTheirEntitiesButNeverShowTheOwnOne) {
    Enter(OwnEntity);
    // The kind is known but no transform has come yet, so there is nowhere to show the entity.
    port->EntityEntered().Raise({.EntityId = 5, .HasKind = true});
    EXPECT_EQ(presenter.ViewCount(), 0u);
    // The mask names only Health, but the state now has both kind and transform, and that is
    // enough for the view to appear.
    port->EntityChanged().Raise({.EntityId = 5, .HasKind = true, .HasTransform = true}, ChangeMask::Health);
    Enter(6, ReplicatedKind::Creature);
    Enter(7, ReplicatedKind::Vehicle);
    // A kind without a name is shown all the same, and its number takes the place of the name.
    Enter(8, ReplicatedKind{9});
    game.StepFrame();
    // A reference to the live list, so the later checks see views come and go without fetching it
    // again.
    const auto& shown = presenter.Object().FindChild("ReplicatedEntities")->Children();
    const auto named = [](const char* name) { return testing::Property(&engine::SceneObject::Name, name); };
    EXPECT_THAT(shown, ElementsAre(named("Replicated_Player_5"), named("Replicated_Creature_6"),
                                   named("Replicated_Vehicle_7"), named("Replicated_9_8")));
    EXPECT_THAT(Shown(8).Position(), IsAbout(Vec3(1, 2, 3)));

    port->EntityLeft().Raise(6);
    // Entity 5 becomes the own one while it is already shown. The next change for it removes its
    // view, and with 6 gone as well, two of the four remain.
    port->ActiveEntity = 5;
    SetMode(5, Mode::Falling);
    EXPECT_EQ(shown.size(), 2u);
    port->WorldReset().Raise();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(game.Log.Errors(), std::vector<std::string>());
}

TEST_F(ReplicatedViews, PlacesAtTheLimitsOfTheWireAreShownWithoutHarmToTheOthers) {
    constexpr auto Far = std::numeric_limits<std::int64_t>::max();
    constexpr auto Near = std::numeric_limits<std::int64_t>::min();
    // The extremes of the 64-bit coordinates follow one another, so the distance between two
    // samples is as large as it can be. The last row mixes signs and uses a full turn as yaw.
    const ports::ReplicationRenderTransform limits[] = {
        {2, 0, Far, Far, Far, std::numeric_limits<std::uint32_t>::max()},
        {2, 0, Near, Near, Near, 0},
        {2, 0, Far, 0, Near, 360'000},
    };
    Enter(2);
    Enter(3, ReplicatedKind::Creature);
    for (const auto& limit : limits) {
        // The ordinary entity comes second in the list, so trouble with the first would keep its
        // sample from being applied.
        port->RenderTransforms = {limit, {3, 0, 4'000, -5'000, 6'000, 90'000}};
        game.StepFrames(3);
        const auto shown = Shown(2).Position();
        EXPECT_TRUE(std::isfinite(shown.x) && std::isfinite(shown.y) && std::isfinite(shown.z));
        EXPECT_THAT(Shown(3).Position(), IsAbout(Vec3(4, -5, 6)));
    }
    EXPECT_EQ(game.Log.Errors(), std::vector<std::string>());
}

TEST_F(ReplicatedViews, AChangeUpdatesWhatItNamesAndOnlySamplesMove) {
    auto& state = Enter(2);
    const engine::Handle view(presenter.FindView(2));
    // The stored state changes in more ways than the mask says: stamina is set but not named, so
    // it stays unknown to the view. The position is named, yet the view remains at (1, 2, 3) until
    // a sample arrives. Kind is named but unchanged, so the view is not rebuilt and the handle
    // stays valid.
    state.Position = {9, 9, 9};
    state.Health = state.Stamina = 40;
    state.HasHealthComponent = state.HasStaminaComponent = true;
    port->EntityChanged().Raise(state, ChangeMask::Transform | ChangeMask::Health | ChangeMask::Kind);
    EXPECT_EQ(view->Health(), 40u);
    EXPECT_EQ(view->Stamina(), std::nullopt);
    EXPECT_THAT(Shown(2).Position(), IsAbout(Vec3(1, 2, 3)));

    port->InterpolationStates = {{.DelayMillis = 120}};
    Sample(2, {4, -5, 6}, 270);
    EXPECT_THAT(Shown(2).Position(), IsAbout(Vec3(4, -5, 6)));
    EXPECT_NEAR(engine::YawOf(Shown(2).Rotation()), 270, 1e-3);
    EXPECT_EQ(presenter.LastInterpolationDelayMillis(), 120u);

    // A real change of kind needs another object, so the old handle turns false and the same id
    // leads to a new view.
    state.Kind = ReplicatedKind::Vehicle;
    port->EntityChanged().Raise(state, ChangeMask::Kind);
    EXPECT_FALSE(view);
    EXPECT_EQ(Shown(2).Name(), "Replicated_Vehicle_2");
}

TEST_F(ReplicatedViews, CatchUpWithWhatHappenedWhileNobodyListened) {
    Enter(2);
    presenter.SetEnabled(false);
    // Removed without an event, while entity 3 enters with one that the disabled presenter must
    // ignore. On enabling, it has to compare its views with the port's world: 3 is added and 2 is
    // dropped.
    port->World.erase(2);
    Enter(3);
    EXPECT_FALSE(presenter.FindView(3));
    presenter.SetEnabled(true);
    EXPECT_TRUE(presenter.FindView(3));
    EXPECT_FALSE(presenter.FindView(2));
}

TEST_F(ReplicatedViews, ARemotePlayerIsAnimatedByItsSamplesAndMode) {
    Enter(2);
    const auto& source = *Shown(2).Get<RemotePlayerMotionSource>();
    const auto& animator = *Shown(2).GetInChildren<engine::Animator>();
    Vec3 position(1, 2, 3);
    // Steps of 0.05 along z with a yaw of 90 are a sidestep, which appears as a negative
    // MoveInput.x. The expected speed of 3 corresponds to 60 such steps a second, and the long run
    // gives smoothed values time to settle.
    for (int frame = 0; frame < 60; ++frame)
        Sample(2, position += Vec3(0, 0, 0.05f), 90);
    EXPECT_NEAR(source.ReadMotionSnapshot().MoveInput.x, -0.5f, 0.01f);
    EXPECT_NEAR(animator.Value(animator.FindParameter("Speed", engine::ParameterKind::Float).value()), 3, 0.01f);

    // At the same frame rate, 4.1 metres in one step would be 246 metres per second, so the jump
    // has to be left out of the speed.
    Sample(2, position += Vec3(4.1f, 0, 0));
    EXPECT_EQ(source.ReadMotionSnapshot().PlanarSpeed, 0) << "A teleport is no run.";

    // Wading comes both before and after swimming, to show that the animator also finds its way
    // back. The sample with an unchanged position is there to run the frame in which the state
    // changes.
    for (const auto& [mode, state] :
         {std::pair(Mode::Wading, "Move"), {Mode::Swimming, "Swim"}, {Mode::Wading, "Move"}}) {
        SetMode(2, mode);
        Sample(2, position);
        EXPECT_EQ(animator.StateName(), state);
    }
}

TEST_F(ReplicatedViews, TheLocalPlayersTemplateIsMadeHarmless) {
    // Replaces the fixture's template before any entity enters. The components for local control
    // remain on the object but are switched off, so that a remote player neither reads input nor
    // runs its own controller.
    presenter.Configure(port, game.Template("Quarne/Player/LocalPlayer"));
    Enter(2);
    EXPECT_FALSE(Shown(2).Get<engine::CharacterController>()->IsEnabled());
    EXPECT_FALSE(Shown(2).Get<engine::PlayerInput>()->IsInputActive());
    EXPECT_TRUE(Shown(2).Get<RemotePlayerMotionSource>());
    EXPECT_THAT(LocalOnlyBehavioursOf(Shown(2)), Each(testing::Property(&engine::Component::IsEnabled, false)));
}

TEST_F(ReplicatedViews, AFaultyTemplateIsReportedAndTheEntityStillShown) {
    // The strings build on one another: each adds the component whose absence the shorter one is
    // reported for. The complete set is then spoiled by one component that does not belong on a
    // remote player.
    const std::string marker = R"({"type": "RemotePlayerComposition"})";
    const std::string rigged = marker + R"(, {"type": "PlayerPresentationRig"})";
    const std::string whole = rigged + R"(, {"type": "RemotePlayerMotionSource"})";
    const std::pair<std::string, std::string_view> cases[] = {
        {marker, "RemotePlayerComposition requires PlayerPresentationRig."},
        {rigged, "RemotePlayerComposition requires RemotePlayerMotionSource."},
        {whole + R"(, {"type": "CharacterController"})", "must not contain CharacterController."},
        {whole + R"(, {"type": "LocalPlayerBodyFacing"})", "contains local-only behaviour LocalPlayerBodyFacing."},
        {R"({"type": "Nonsense"})", "Nonsense"},
    };
    Enter(2);
    for (const auto& [components, error] : cases) {
        // The entity is already present, so each new template makes the presenter build its view
        // again. A faulty one must cost one log entry and not the view.
        presenter.Configure(port, game.TemplateWith(components));
        EXPECT_EQ(game.Log.Count(error), 1) << error;
        EXPECT_EQ(presenter.ViewCount(), 1u);
    }
}

TEST_F(ReplicatedViews, AVehicleWithoutATemplateIsABoxThatStopsNothing) {
    // The fallback is made directly, without a presenter or an entity. Its collider is off, so the
    // box is seen but blocks nothing.
    const auto& box = ReplicatedEntityTemplateResolver::CreateFallback(game, ReplicatedKind::Vehicle);
    EXPECT_THAT(box.Get<engine::Renderer>()->WorldBounds().Size(), IsAbout(Vec3(1.8f, 0.9f, 3.2f)));
    EXPECT_FALSE(box.Get<engine::Collider>()->IsEnabled());
}

}  // namespace
}  // namespace quarne::player
