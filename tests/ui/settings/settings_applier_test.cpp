/*
 * Tests how stored settings become engine state: volume, frame rate, resolution, display mode,
 * quality level and camera values. Apply takes settings directly, while ApplyCurrent takes them
 * from the store. EnsureCreated sets up the part that reacts to scene loads and asks the world
 * state whether terrain is loaded, since a level switch has to wait while it is. PrepareWorldLoad
 * then makes the delayed switch.
 */
#include "engine/audio/audio_output.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/screen.hpp"
#include "ports/runtime_world_application_port.hpp"
#include "support/test_engine.hpp"
#include "ui/settings/game_settings_applier.hpp"
#include "ui/settings/graphics_quality_runtime.hpp"

#include <gmock/gmock.h>

namespace quarne::ui {
namespace {

using namespace engine;
using GraphicsQualityRuntime::QualityTier;

// Stands in for the game world, so a test can set by hand whether terrain is loaded.
struct World : ports::IRuntimeWorldPresentationState {
    bool Loaded = false;
    bool IsTerrainLoaded() override { return Loaded; }
};

// The applier finds its camera by this tag, so a camera without it would keep its own values.
Camera& AddMainCamera(SceneObject& object) {
    object.SetTag(std::string(MainCameraTag));
    return object.Add<Camera>();
}

TEST(GameSettingsApplier, KeepsWildValuesWithinWhatTheEngineTakes) {
    tests::TestEngine game;
    const auto& camera = AddMainCamera(game.Create());
    const auto& display = game.Service<Display>();
    // The values lie outside the accepted ranges, so each is moved to the nearest limit: volume 3
    // to 1, frame rate 10 to 30, field of view 120 to 110.
    shell::GameSettingsData data{.Audio = {.MasterVolume = 3},
                                 .Graphics = {.QualityPresetName = "vERY lOW",
                                              .FrameRateLimit = 10,
                                              .ResolutionWidth = 320,
                                              .ResolutionHeight = 200,
                                              .FieldOfView = 120}};

    GameSettingsApplier::Apply(game, data, /*applyResolution=*/false);
    EXPECT_EQ(game.Service<AudioOutput>().Volume, 1);
    EXPECT_EQ(display.TargetFrameRate, 30);
    EXPECT_EQ(camera.FieldOfView, 110);
    EXPECT_FALSE(camera.AllowMsaa);
    EXPECT_EQ(game.Service<Quality>().Level(), 0);
    // Apply matches the preset name without regard to case and writes the proper spelling back
    // into the data it was given.
    EXPECT_EQ(data.Graphics.QualityPresetName, "Very Low");
    // With applyResolution off, the screen keeps its size even though the data asks for 320 × 200.
    EXPECT_EQ(game.Service<Screen>().Size, Int2(1280, 720));

    data.Graphics.VSync = true;
    data.Graphics.QualityPresetName = "Retired";
    GameSettingsApplier::Apply(game, data, /*applyResolution=*/true);
    EXPECT_EQ(display.VSyncCount, 1);
    // With VSync on, the frame limit is switched off with -1 instead of being set to 30.
    EXPECT_EQ(display.TargetFrameRate, -1);
    // Both sides are raised to their minimum, 320 to 640 and 200 to 360.
    EXPECT_EQ(game.Service<Screen>().Size, Int2(640, 360));
    // An unknown preset only causes a warning; the level stays at 0, where the first Apply put it.
    EXPECT_EQ(game.Service<Quality>().Level(), 0);
    EXPECT_THAT(game.Log.Warnings(), testing::Contains(testing::HasSubstr("'Retired' no longer exists")));
}

TEST(GameSettingsApplier, PutsOffALevelSwitchUntilTheNextWorldLoad) {
    tests::TestEngine game;
    const auto world = std::make_shared<World>();
    GameSettingsApplier::EnsureCreated(game, world);
    auto& store = game.Service<shell::GameSettingsStore>();
    const auto& quality = game.Service<Quality>();

    world->Loaded = true;
    auto wanted = store.Current();
    wanted.Graphics.QualityPresetName = "Ultra";
    // ApplyCurrent reads the store, so the new preset has to be saved first.
    store.Save(wanted);
    GameSettingsApplier::ApplyCurrent(game);
    // The terrain is loaded, so the level stays at High, index 3, while the log names Ultra, index
    // 4, as the one wanted.
    EXPECT_EQ(quality.LevelName(), "High");
    EXPECT_EQ(quality.Options.ShadowDistance, 150);
    EXPECT_TRUE(game.Log.Contains("index=4, preset='Ultra', activeIndex=3, terrainAlive=True"));

    const auto& newCamera = AddMainCamera(game.Create());
    // This switches the level although Loaded is still true. The camera was added after
    // ApplyCurrent, so that call can't have set its values.
    GameSettingsApplier::PrepareWorldLoad(game);
    EXPECT_EQ(quality.LevelName(), "Ultra");
    EXPECT_EQ(newCamera.FieldOfView, 70);
    EXPECT_TRUE(newCamera.AllowHdr);
}

TEST(GameSettingsApplier, GivesTheCameraItsSettingsAfterASceneLoad) {
    tests::TestEngine game;
    GameSettingsApplier::EnsureCreated(game, nullptr);
    // The camera appears after EnsureCreated and survives the load, so its field of view has to be
    // set by what follows the scene load.
    const auto& camera = AddMainCamera(game.GetScene().CreatePersistent("Camera"));
    game.GetScene().Load("GameScene");
    game.StepFrames(2);
    EXPECT_EQ(camera.FieldOfView, 70);
}

TEST(GameSettingsApplier, ChoosesOnlyDisplayModesThatItOffers) {
    const auto resolve = [](const char* name, bool fullscreen) {
        return GameSettingsApplier::ResolveDisplayMode({.DisplayModeName = name, .Fullscreen = fullscreen});
    };
    // A mode that is offered wins over the Fullscreen flag, in any case of letters. The other two
    // names are not offered, and their results agree with the flag.
    EXPECT_EQ(resolve("exclusivefullscreen", false), DisplayMode::ExclusiveFullScreen);
    EXPECT_EQ(resolve("MaximizedWindow", false), DisplayMode::Windowed);
    EXPECT_EQ(resolve("nonsense", true), DisplayMode::FullScreenWindow);

    tests::TestEngine phone({.Device = DeviceKind::Phone});
    GameSettingsApplier::ApplyDisplaySettings(phone, {.DisplayModeName = "Windowed"}, /*applyResolution=*/true);
    // A phone stays in full screen even when the settings ask for a window.
    EXPECT_EQ(phone.Service<Display>().Mode(), DisplayMode::FullScreenWindow);
    EXPECT_EQ(phone.Service<Screen>().Size, Int2(1280, 720));
}

TEST(GraphicsQualityRuntime, SpreadsAnyNumberOfLevelsOverTheTiers) {
    using enum QualityTier;
    // The rows fit level / (count - 1) × 4, rounded: level 3 of 6 gives 3 / 5 × 4 = 2.4, so
    // Medium, and level 4 gives 3.2, so High. A single level is Medium, and -1 and 9 count as the
    // first and the last level.
    const struct {
        int Level, Count;
        QualityTier Tier;
    } cases[] = {{0, 6, VeryLow}, {1, 6, Low},    {2, 6, Medium},   {3, 6, Medium}, {4, 6, High},
                 {5, 6, Ultra},   {0, 1, Medium}, {-1, 5, VeryLow}, {3, 5, High},   {9, 5, Ultra}};
    for (const auto& [level, count, tier] : cases)
        EXPECT_EQ(GraphicsQualityRuntime::TierOf(level, count), tier) << level << " of " << count;
}

}  // namespace
}  // namespace quarne::ui
