/*
 * Checks what a player looks like on screen: animator parameters, model binding, the contact
 * shadow and the switching of local-only behaviours. The animator tests feed scripted motion
 * snapshots to a driver, step one frame each and read the parameters through a witness that runs
 * just after the driver. The other tests build small scenes in a ViewEngine and look at the
 * objects after each change.
 */
#include "engine/input/player_input.hpp"
#include "engine/physics/shape_colliders.hpp"
#include "player/presentation/local_player_blob_shadow.hpp"
#include "player/presentation/local_player_body_facing.hpp"
#include "player/presentation/local_player_control_scope.hpp"
#include "player/presentation/player_animator_driver.hpp"
#include "player/presentation/player_model_binding.hpp"
#include "player/presentation/player_presentation_rig.hpp"
#include "player/view_fixture.hpp"

namespace quarne::player {
namespace {

using engine::ParameterKind;
using engine::Vec3;
using tests::IsAbout;

// Stands in for a real motion source, so that a test decides what the driver reads in the next
// frame.
struct ScriptedMotion final : engine::Component, IPlayerMotionSource {
    PlayerMotionSnapshot ReadMotionSnapshot() const override { return Snapshot; }

    // Starts on the ground, so a scene does not begin in the middle of a fall.
    PlayerMotionSnapshot Snapshot{.Grounded = true};
};

/// Sees the parameters that are set after the driver has run and before the animator takes its triggers.
struct ParameterWitness final : engine::Component {
    // One step later than the driver in the execution order; any earlier and it would read the
    // values of the previous frame.
    ParameterWitness() : Component(ExecutionOrder::AnimatorDriver + 1) {}

    // Lists the non-zero parameters in declared order, so an empty string means that nothing is
    // set. The index is used for both Declared and the animator, which is why both must hold the
    // same list.
    void OnUpdate() override {
        Seen.clear();
        for (std::size_t index = 0; index < Declared.size(); ++index) {
            if (const float value = Object().Get<engine::Animator>()->Value(index); value != 0)
                Seen += base::Format("{0}={1} ", Declared[index].Name, value);
        }
    }

    std::vector<engine::AnimatorController::Parameter> Declared;
    std::string Seen;
};

// Member order matters: Object is made from Game, and Motion and Witness are added to Object by
// their initialisers before the constructor body fills the witness and adds the animator.
struct DrivenScene {
    DrivenScene(std::vector<engine::AnimatorController::Parameter> declared, const std::string& driverFields = "")
        : Object(Game.TemplateWith(R"({"type": "PlayerAnimatorDriver")" + driverFields + "}")->Instantiate(Game)) {
        // Works on a copy of the loaded controller, so replacing the parameter list leaves the
        // shared asset as it was.
        auto rules = *Game.Service<engine::Assets>().Require<engine::AnimatorController>("Quarne/Characters/Cart");
        rules.Parameters = Witness.Declared = std::move(declared);
        Object.Add<engine::Animator>(std::make_shared<engine::AnimatorController>(rules));
    }

    // Runs one frame with this motion. State carries over between calls, so the result depends on
    // the frames before it.
    std::string After(const PlayerMotionSnapshot& motion) {
        Object.Get<ScriptedMotion>()->Snapshot = motion;
        Game.StepFrame();
        return Witness.Seen;
    }

    tests::ViewEngine Game;
    engine::SceneObject& Object;
    ScriptedMotion& Motion = Object.Add<ScriptedMotion>();
    ParameterWitness& Witness = Object.Add<ParameterWitness>();
};

TEST(AnimatorDriver, TellsTakeOffsFallsLandingsAndSwimmingApart) {
    DrivenScene scene({{"LandingSpeed", ParameterKind::Float},
                       {"Jumping", ParameterKind::Bool},
                       {"FreeFall", ParameterKind::Bool},
                       {"Swimming", ParameterKind::Bool},
                       {"Jump", ParameterKind::Trigger},
                       {"Land", ParameterKind::Trigger}});
    // The rows are consecutive frames. Rising at 3 from the ground fires Jump once, and at 2 only
    // the Jumping flag is left. A slow -0.1 is neither a jump nor a fall, while -7 is a fall, and
    // the landing then reports that last speed as 7. Under water, -5 counts as swimming and not as
    // falling.
    const std::pair<PlayerMotionSnapshot, std::string_view> frames[] = {
        {{.Grounded = true}, ""},
        {{.VerticalVelocity = 3}, "Jumping=1 Jump=1 "},
        {{.VerticalVelocity = 2}, "Jumping=1 "},
        {{.VerticalVelocity = -0.1f}, ""},
        {{.VerticalVelocity = -7}, "FreeFall=1 "},
        {{.Grounded = true}, "LandingSpeed=7 Land=1 "},
        {{.Grounded = true}, ""},
        {{.VerticalVelocity = -1}, "FreeFall=1 "},
        {{.VerticalVelocity = -5, .State = PlayerLocomotionState::SwimmingUnderwater}, "Swimming=1 "},
    };
    for (const auto& [motion, expected] : frames)
        EXPECT_EQ(scene.After(motion), expected);

    // The driver has to notice that its source was replaced between two frames; comparing the new
    // snapshot with the old source's airborne one could pass for a landing.
    scene.Motion.SetEnabled(false);
    scene.Object.Add<ScriptedMotion>();
    EXPECT_EQ(scene.After({}), "") << "Another source is no landing.";
}

TEST(AnimatorDriver, WritesOnlyParametersOfTheRightNameAndKind) {
    // Jump is declared as a Bool here although the driver fires it as a trigger, and the field for
    // Jumping holds a blank instead of a name. The take-off below would set both in the previous
    // test, yet only Pace may change. A damp time of 0 lets Pace reach 4 within one frame.
    DrivenScene scene({{"Pace", ParameterKind::Float}, {"Jump", ParameterKind::Bool}, {"Jumping", ParameterKind::Bool}},
                      R"(, "speedParameter": "Pace", "speedDampTime": 0, "jumpingParameter": " ")");
    scene.After({.Grounded = true});
    EXPECT_EQ(scene.After({.PlanarSpeed = 4, .VerticalVelocity = 3}), "Pace=4 ");
}

// Follows one binding through bind, clear and refresh, and expects three change events in total.
TEST(ModelBinding, FindsBindsAndClearsModels) {
    tests::ViewEngine game;
    auto& player = game.Spawn("Quarne/Player/RemotePlayer");
    auto& binding = *player.Get<PlayerModelBinding>();
    auto& anchor = *player.Get<PlayerPresentationRig>()->ModelAnchor();
    int changes = 0;
    const auto listening = binding.BindingChanged.Subscribe([&] { ++changes; });
    EXPECT_EQ(binding.ModelRoot()->Name(), "Human");
    EXPECT_EQ(binding.SkinnedRenderers().size(), 2u);

    auto& hat = game.Create("Hat");
    // A position away from the origin shows that binding resets the local position, and does not
    // merely change the parent.
    hat.SetPosition({4, 5, 6});
    hat.Add<engine::MeshRenderer>();
    binding.BindModel(&hat);
    EXPECT_EQ(hat.Parent(), &anchor);
    EXPECT_EQ(hat.LocalPosition(), Vec3(0));
    EXPECT_EQ(binding.Animator(), nullptr);

    // Clearing empties the binding but leaves the objects under the anchor. The refresh therefore
    // finds both Human and Hat there, takes the anchor itself as root and counts 2 + 1 = 3
    // renderers.
    binding.ClearBinding();
    EXPECT_TRUE(binding.Renderers().empty());
    binding.RefreshBindings();
    EXPECT_EQ(binding.ModelRoot(), &anchor);
    EXPECT_EQ(binding.Renderers().size(), 3u);
    EXPECT_EQ(changes, 3);
}

TEST(PresentationQuality, ThePhonesBiasIsAppliedOnceHoweverOftenAModelIsBound) {
    tests::ViewEngine game({.Device = engine::DeviceKind::Phone});
    auto& binding = *game.Spawn("Quarne/Player/RemotePlayer").Get<PlayerModelBinding>();
    EXPECT_EQ(binding.Animator()->Culling, engine::AnimatorCulling::CullCompletely);

    auto* human = binding.ModelRoot();
    auto& group = game.Create().Add<engine::LodGroup>();
    group.SetLevels({{0.6f}, {0.3f}});
    // Returns to the same group after a repeat and after another model, so remembering just the
    // last model bound would not be enough. One application gives 0.6 * 0.8 = 0.48; three would
    // give about 0.307.
    for (auto* model : {&group.Object(), &group.Object(), human, &group.Object()})
        binding.BindModel(model);
    EXPECT_FLOAT_EQ(group.Levels()[0].TransitionHeight, 0.48f);
    EXPECT_FLOAT_EQ(group.Levels()[1].TransitionHeight, 0.24f);
}

TEST(BlobShadow, LiesOnTheGroundAndFadesWithHeight) {
    tests::ViewEngine game;
    auto& ground = game.Create().Add<engine::BoxCollider>();
    ground.SetCenter({0, -0.5f, 0});
    auto& player = game.Create();
    player.SetLayer(8);
    // The player has a collider of its own above the ground box, and the shadow must not settle on
    // it.
    player.Add<engine::SphereCollider>().SetRadius(0.2f);
    player.Add<LocalPlayerBlobShadow>();
    // A handle, because it can still be tested after the shadow has been destroyed at the end.
    const engine::Handle blob(game.GetScene().FindObject("LocalPlayerContactShadow"));

    // Size and opacity shrink at different rates: at height 1.5 the size is 86 percent of 1.15,
    // while alpha is 62.5 percent of 0.38. The shadow itself stays 0.015 above the ground in both
    // rows.
    for (const auto [height, size, alpha] : {std::array{0.0f, 1.15f, 0.38f}, {1.5f, 0.989f, 0.2375f}}) {
        player.SetPosition(engine::Up * height);
        game.StepFrame();
        EXPECT_THAT(blob->Position(), IsAbout(engine::Up * 0.015f));
        EXPECT_THAT(blob->Rotation() * engine::Forward, IsAbout(engine::Up));
        EXPECT_NEAR(blob->Scale().x, size, 1e-4);
        EXPECT_NEAR(blob->Get<engine::Renderer>()->Tint.a, alpha, 1e-4);
    }
    // Beyond its reach the shadow is switched off and not destroyed; it goes away only together
    // with the player.
    player.SetPosition(engine::Up * 3.1f);
    game.StepFrame();
    EXPECT_FALSE(blob->IsActiveSelf());
    player.Destroy();
    game.StepFrame();
    EXPECT_FALSE(blob);
}

TEST(ControlScope, SwitchesLocalOnlyBehavioursAndTheInputButNothingElse) {
    tests::ViewEngine game;
    auto& player = game.Create();
    auto& scope = player.Add<LocalPlayerControlScope>();
    auto& input = player.Add<engine::PlayerInput>();
    auto& shared = player.Add<PlayerAnimatorDriver>();
    auto& localOnly = player.AddChild("Hidden").Add<LocalPlayerBodyFacing>();
    // The behaviour sits on an inactive child, so a search that skips inactive objects would miss
    // it.
    localOnly.Object().SetActive(false);
    auto& unused = player.Add<LocalPlayerBodyFacing>();
    // Already off before the scope acts, so switching the scope back on must not turn it on.
    unused.SetEnabled(false);

    // Each state is applied twice. A second switch-off finds the behaviours already disabled and
    // must not forget which of them were on at first.
    for (const bool enabled : {false, false, true, true}) {
        scope.SetEnabled(enabled);
        EXPECT_FALSE(unused.IsEnabled());
        EXPECT_EQ(localOnly.IsEnabled(), enabled);
        EXPECT_EQ(input.IsInputActive(), enabled);
        EXPECT_TRUE(shared.IsEnabled());
    }
}

}  // namespace
}  // namespace quarne::player
