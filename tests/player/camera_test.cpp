/*
 * Checks the player's two camera views by stepping a scene and comparing positions, angles and
 * renderer states with worked-out values. Look input passes through the player's input state to
 * the look controller, the view controller chooses between first and third person, and the
 * smoothing lets body and camera trail behind a corrected player. All of them share one player,
 * one main camera and one follow camera, so the order of calls and frames within a test matters.
 */
#include "engine/physics/follow_camera.hpp"
#include "engine/render/camera.hpp"
#include "player/camera/player_camera_view_controller.hpp"
#include "player/camera/third_person_camera_controller.hpp"
#include "player/camera/third_person_camera_runtime_settings.hpp"
#include "player/input/player_input_state.hpp"
#include "player/presentation/local_player_body_facing.hpp"
#include "player/presentation/local_player_control_scope.hpp"
#include "player/presentation/local_player_reconciliation_presentation.hpp"
#include "player/presentation/player_model_binding.hpp"
#include "player/view_fixture.hpp"
#include "shell/settings/game_settings_store.hpp"

namespace quarne::player {
namespace {

using engine::ShadowCasting;
using engine::Vec3;
using tests::IsAbout;

/// The local player with both cameras. Nothing but the view runs, so the player stays where it is.
struct CameraScene {
    // The members are set up before this body runs, so View already exists, added if need be, when
    // the loop compares addresses. Whatever is not one of the four view behaviours is removed.
    explicit CameraScene(engine::DeviceKind device = engine::DeviceKind::Desktop) : Game({.Device = device}) {
        for (auto* behaviour : LocalOnlyBehavioursOf(Player)) {
            if (behaviour != &Look && behaviour != &View && behaviour != &Smoothing && behaviour != &Facing)
                behaviour->Remove();
        }
        Rig.Object().SetName(std::string(FollowCameraName));
        Rig.Target = Look.CameraTarget();
    }

    // Gives the input for one frame only. Later frames then ease towards the reached angle without
    // turning any further.
    void Turn(engine::Vec2 degrees) {
        Player.Get<PlayerInputState>()->LookInput(degrees);
        Game.StepFrame();
        Player.Get<PlayerInputState>()->LookInput({});
    }

    tests::ViewEngine Game;
    engine::SceneObject& Player = Game.Spawn("Quarne/Player/LocalPlayer");
    engine::SceneObject& Eye = Game.Spawn("Quarne/Cameras/MainCamera");
    engine::FollowCamera& Rig = *Game.Spawn("Quarne/Cameras/FollowCamera").Get<engine::FollowCamera>();
    ThirdPersonCameraController& Look = *Player.Get<ThirdPersonCameraController>();
    PlayerCameraViewController& View = Player.GetOrAdd<PlayerCameraViewController>();
    LocalPlayerReconciliationPresentation& Smoothing = *Player.Get<LocalPlayerReconciliationPresentation>();
    LocalPlayerBodyFacing& Facing = *Player.Get<LocalPlayerBodyFacing>();
    engine::Renderer& Body = *Player.GetInChildren<engine::Renderer>();
};

TEST(CameraController, TurnsAtOnceAndEasesThePitchWithinItsLimits) {
    CameraScene scene;
    scene.Look.SetLookYaw(-1);
    scene.Turn({2, -10});
    // -1 + 2 = 1: yaw arrives in full within the frame, while pitch has only begun to move.
    EXPECT_NEAR(scene.Look.MovementYawDegrees(), 1, 1e-4);
    EXPECT_NEAR(engine::YawOf(scene.Player.Rotation()), 1, 1e-3);
    EXPECT_NEAR(scene.Look.RenderPitchDegrees(), 3.7f, 0.01f);

    // Looking around has to work while the game's time stands still, and so does the easing of the
    // pitch.
    scene.Game.SetTimeScale(0);
    // Too small to count: if it were added, yaw would be 1.0009, outside the tolerance of 0.0001.
    scene.Turn({0.0009f, 0});
    EXPECT_NEAR(scene.Look.LookYawDegrees(), 1, 1e-4);
    scene.Turn({0, 500});
    scene.Game.StepFor(1);
    EXPECT_NEAR(engine::PitchOf(scene.Eye.Rotation()), -75, 0.01f);

    // Limits out of range are corrected: -95 becomes -89.9, and the upper limit of -5 is raised to
    // 0.1. With 0 as the last value there is no easing, so one frame reaches either limit.
    scene.Look.ApplyPresentationProfile(-95, -5, 0);
    scene.Turn({0, 500});
    EXPECT_FLOAT_EQ(scene.Look.RenderPitchDegrees(), -89.9f);
    scene.Turn({0, -500});
    EXPECT_NEAR(scene.Look.RenderPitchDegrees(), 0.1f, 1e-4);
}

TEST(CameraView, ReturningFromFirstPersonRestoresBodyAndShoulderHoweverOftenItWasConfigured) {
    CameraScene scene;
    scene.Rig.ShoulderOffset.y = 0.4f;
    scene.View.Toggle();
    EXPECT_TRUE(scene.View.IsFirstPerson());
    // Toggling alone does not hide the body yet; no frame has run since.
    EXPECT_EQ(scene.Body.Shadows, ShadowCasting::On);

    // The view is already first person here, and is configured twice. Neither call may take the
    // present state for the one to return to, nor may the renderer being switched off in between.
    scene.View.Configure(&scene.Rig.Object(), /*firstPersonByDefault=*/true);
    scene.Body.SetEnabled(false);  // As the spawn gate does.
    scene.View.Configure(&scene.Rig.Object(), /*firstPersonByDefault=*/true);
    ThirdPersonCameraRuntimeSettings::ApplyToWorld(scene.Game);
    scene.Game.StepFrames(2);
    EXPECT_THAT(scene.Eye.Position(), IsAbout(Vec3(0, 1.65f, 0)));
    EXPECT_EQ(scene.Body.Shadows, ShadowCasting::ShadowsOnly);

    scene.View.Toggle();
    scene.Game.StepFor(1);
    // The 0.4 set at the start is still part of the height, which comes to 2.15.
    EXPECT_THAT(scene.Eye.Position(), IsAbout(Vec3(0.035f, 1.4f + 0.4f + 0.35f, -4.2f)));
    EXPECT_EQ(scene.Body.Shadows, ShadowCasting::On);
    EXPECT_TRUE(scene.Body.IsEnabled());
}

TEST(CameraView, ANewBindingStaysHiddenInFirstPerson) {
    CameraScene scene;
    scene.View.Configure(&scene.Rig.Object(), /*firstPersonByDefault=*/true);
    auto& model = scene.Game.Create();
    auto& shown = model.Add<engine::MeshRenderer>();
    auto& switchedOff = model.Add<engine::MeshRenderer>();
    switchedOff.SetEnabled(false);
    scene.Player.Get<PlayerModelBinding>()->BindModel(&model);
    EXPECT_EQ(shown.Shadows, ShadowCasting::ShadowsOnly);

    // Going back to third person must cope with a renderer that has been removed since, and must
    // not switch on one that was off before it was bound.
    shown.Remove();
    scene.View.Toggle();
    EXPECT_FALSE(switchedOff.IsEnabled());
}

TEST(CameraSettings, ThePlatformsValuesReachTheWorld) {
    CameraScene scene(engine::DeviceKind::Phone);
    auto& store = scene.Game.Service<shell::GameSettingsStore>();
    auto settings = store.Current();
    settings.Graphics.FieldOfView = 130;
    store.Save(settings);
    ThirdPersonCameraRuntimeSettings::ApplyToWorld(scene.Game);

    scene.Turn({0, -500});
    scene.Game.StepFor(1);
    EXPECT_NEAR(scene.Look.RenderPitchDegrees(), 72, 0.01f);
    EXPECT_EQ(scene.Rig.CameraDistance, 3.7f);
    EXPECT_EQ(scene.Facing.RotationSharpness(), 16);
    // The stored 130 reaches the camera as 110.
    EXPECT_EQ(scene.Eye.Get<engine::Camera>()->FieldOfView, 110);
}

TEST(CorrectionSmoothing, BodyAndCameraGlideAfterASoftCorrectionAndSnapWithAHardOne) {
    CameraScene scene;
    scene.View.Configure(&scene.Rig.Object(), /*firstPersonByDefault=*/true);
    scene.Look.SetLookYaw(90);
    // Moves the player first and then reports both positions, as the smoothing works from the
    // difference.
    const auto correctBy = [&](float east, bool hard) {
        const Vec3 before = scene.Player.Position();
        scene.Player.SetPosition(before + engine::Right * east);
        scene.Smoothing.ApplySimulationCorrection(before, scene.Player.Position(), hard);
    };
    // Measures how far each trails the player towards the west. The camera also sits 1.65 above
    // the player, hence the negative height.
    const auto expectBehindBy = [&](float body, float camera) {
        EXPECT_THAT(scene.Player.Position() - scene.Body.Object().Position(), IsAbout(Vec3(body, 0, 0)));
        EXPECT_THAT(scene.Player.Position() - scene.Eye.Position(), IsAbout(Vec3(camera, -1.65f, 0)));
    };

    correctBy(0.2f, false);
    scene.Game.StepFrames(6);
    expectBehindBy(0.1f, 0.0567f);
    // Corrections add up, but only to a limit: 0.1 is left and 4 × 0.5 comes on top, which makes
    // 2.1, yet the body trails by 1.5 and the camera by 0.75.
    for (int count = 0; count < 4; ++count)
        correctBy(0.5f, false);
    // A frame of no length places body and camera without letting the distance shrink.
    scene.Game.StepFrame(0);
    expectBehindBy(1.5f, 0.75f);
    // A hard correction also drops the 1.5 still left from the soft ones.
    correctBy(1, true);
    scene.Game.StepFrame(0);
    expectBehindBy(0, 0);

    correctBy(0.2f, false);
    scene.Game.StepFor(0.9);
    // Compares exactly: the rest has to end at zero, not just come close to it.
    EXPECT_EQ(scene.Body.Object().Position(), scene.Player.Position());
}

}  // namespace
}  // namespace quarne::player
