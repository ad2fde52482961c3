/*
 * Carries the player's settings into the engine: volume, language, quality, frame pace, display
 * and camera. Apply runs the whole chain, and ApplyCurrent feeds it from the store when the
 * applier is created, while a scene load repeats only the camera's part. A change of the quality
 * level passes through ApplyPreset, which puts the switch off while the watched world has terrain
 * loaded; PrepareWorldLoad makes it later.
 */
#include "ui/settings/game_settings_applier.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/singleton.hpp"
#include "player/camera/third_person_camera_runtime_settings.hpp"
#include "ports/runtime_world_application_port.hpp"
#include "shell/localization/game_localization.hpp"
#include "ui/settings/graphics_quality_runtime.hpp"

#include <algorithm>

namespace quarne::ui {

using engine::DisplayMode;
using engine::Engine;

namespace {

constexpr int MonitorFrameRate = -1;
constexpr int MinFrameRate = 30;
constexpr int MaxFrameRate = 240;
constexpr float MinFieldOfView = 50;
constexpr float MaxFieldOfView = 110;
constexpr engine::Int2 MinResolution{640, 360};

/// Service: the world whose terrain holds back a switch of the quality level.
struct WatchedWorld {
    // Shared ownership keeps the state alive until EnsureCreated replaces it or ResetStaticState
    // clears it.
    std::shared_ptr<ports::IRuntimeWorldPresentationState> State;

    bool IsTerrainAlive() const { return State && State->IsTerrainLoaded(); }
};

void ApplyFramePace(Engine& engine, const shell::GraphicsSettingsData& graphics) {
    auto& display = engine.Service<engine::Display>();
    display.VSyncCount = graphics.VSync ? 1 : 0;
    // With vertical sync the player's limit is ignored. Otherwise it is brought into range, so a
    // stored 0 becomes 30 and 500 becomes 240.
    display.TargetFrameRate =
        graphics.VSync ? MonitorFrameRate : std::clamp(graphics.FrameRateLimit, MinFrameRate, MaxFrameRate);
}

void ApplyPreset(Engine& engine, shell::GraphicsSettingsData& graphics, bool terrainAlive) {
    // The preset's name decides, not the stored index. With an unknown name the engine and
    // `graphics` both stay as they are.
    const auto level = GameSettingsApplier::FindQualityLevel(graphics.QualityPresetName);
    if (!level) {
        base::LogWarning("The saved quality preset '{0}' no longer exists. The active quality level stays.",
                         graphics.QualityPresetName);
        return;
    }
    // Index and name are rewritten together, so they agree even if the list of levels has been
    // reordered or the name was saved in other letter case.
    graphics.QualityLevel = *level;
    graphics.QualityPresetName = engine::Quality::LevelNames()[*level];

    auto& quality = engine.Service<engine::Quality>();
    // If level 1 is active and 3 is wanted while terrain is alive, the level stays at 1 and only
    // the options for 3 are applied below.
    if (quality.Level() != *level && terrainAlive) {
        base::LogWarning(
            "The switch to the quality preset '{0}' waits for the next world load, because terrain is alive. "
            "The safe options are applied at once.",
            graphics.QualityPresetName);
    } else if (quality.Level() != *level) {
        quality.SetLevel(*level);
    }
    // Comes after SetLevel, so that the tier's options are the ones that remain, and also runs
    // while a switch is put off.
    GraphicsQualityRuntime::Apply(engine, *level);
    base::LogInfo("Graphics quality requested: index={0}, preset='{1}', activeIndex={2}, terrainAlive={3}, "
                  "qualityPipeline='{4}', currentPipeline='{4}'.",
                  *level, graphics.QualityPresetName, quality.Level(), terrainAlive, quality.Pipeline().Name);
}

}  // namespace

GameSettingsApplier& GameSettingsApplier::EnsureCreated(Engine& engine,
                                                        std::shared_ptr<ports::IRuntimeWorldPresentationState> world) {
    // Set first, because creating the applier runs OnCreate, which applies the quality preset and
    // asks this world about its terrain.
    engine.Service<WatchedWorld>().State = std::move(world);
    return engine::EnsureSingleton<GameSettingsApplier>(engine, "GameSettingsApplier");
}

void GameSettingsApplier::ResetStaticState(Engine& engine) {
    engine.Service<WatchedWorld>() = {};
    if (auto* instance = engine::FindSingleton<GameSettingsApplier>(engine))
        instance->Object().Destroy();
}

void GameSettingsApplier::OnCreate() {
    // An instance that can't claim the place stops here, so the settings aren't applied twice and
    // only one listener follows the scene loads.
    if (!engine::ClaimSingleton(*this))
        return;
    Object().KeepAcrossLoads();
    // A new scene brings its own camera, which hasn't had the player's settings yet. The object
    // has to survive the load to hear of it.
    Listen(GetScene().Loaded, [this](const engine::SceneInfo&) { ApplySceneBoundSettings(GetEngine(), Current()); });
    ApplyCurrent(GetEngine());
}

void GameSettingsApplier::Apply(Engine& engine, shell::GameSettingsData& data, bool applyResolution) {
    engine.Service<engine::AudioOutput>().Volume = engine::Clamp01(data.Audio.MasterVolume);
    engine.Service<shell::GameLocalization>().SetLanguage(data.Gameplay.LanguageCode);
    ApplyQualityPreset(engine, data.Graphics);
    // Comes after the quality preset, so that the player's own frame pace is written last,
    // whatever a level switch does to it.
    ApplyFramePace(engine, data.Graphics);
    ApplyDisplaySettings(engine, data.Graphics, applyResolution);
    ApplySceneBoundSettings(engine, data);
}

void GameSettingsApplier::ApplyCurrent(Engine& engine) {
    // This is a copy, so the level and name that Apply writes back don't reach the store.
    auto current = engine.Service<shell::GameSettingsStore>().Current();
    Apply(engine, current, /*applyResolution=*/true);
}

void GameSettingsApplier::ApplySceneBoundSettings(Engine& engine, const shell::GameSettingsData& data) {
    // Without a main camera only the field of view is skipped. A stored value of 120 becomes 110.
    if (auto* camera = engine::Camera::Main(engine))
        camera->FieldOfView = std::clamp(data.Graphics.FieldOfView, MinFieldOfView, MaxFieldOfView);
    player::ThirdPersonCameraRuntimeSettings::ApplyToWorld(engine);
}

void GameSettingsApplier::ApplyDisplaySettings(Engine& engine, const shell::GraphicsSettingsData& graphics,
                                               bool applyResolution) {
    auto& display = engine.Service<engine::Display>();
    // A phone ignores the stored resolution and mode, and `applyResolution` too: it only makes
    // sure of the full-screen window.
    if (engine.IsPhone()) {
        if (display.Mode() != DisplayMode::FullScreenWindow)
            display.SetMode(DisplayMode::FullScreenWindow);
        return;
    }
    if (!applyResolution)
        return;

    // Each side is raised on its own, so 320x900 becomes 640x900 and the proportions may change.
    const auto size = glm::max(engine::Int2(graphics.ResolutionWidth, graphics.ResolutionHeight), MinResolution);
    const auto mode = ResolveDisplayMode(graphics);
    // The resolution is set only if the mode or the size differs, which spares the player a
    // needless switch of the display.
    if (mode != display.Mode() || size != engine.Service<engine::Screen>().Size)
        display.SetResolution(size, mode);
    base::LogInfo("Display mode applied: {0}x{1}, mode={2}.", size.x, size.y, display.Mode());
}

void GameSettingsApplier::ApplyQualityPreset(Engine& engine, shell::GraphicsSettingsData& graphics) {
    ApplyPreset(engine, graphics, engine.Service<WatchedWorld>().IsTerrainAlive());
}

void GameSettingsApplier::PrepareWorldLoad(Engine& engine) {
    auto current = engine.Service<shell::GameSettingsStore>().Current();
    // Passes false without asking the watched world, so a switch that was put off is made now.
    // Once the new terrain is loaded it would have to wait again.
    ApplyPreset(engine, current.Graphics, /*terrainAlive=*/false);
    ApplySceneBoundSettings(engine, current);
}

DisplayMode GameSettingsApplier::ResolveDisplayMode(const shell::GraphicsSettingsData& graphics) {
    for (const auto mode : {DisplayMode::ExclusiveFullScreen, DisplayMode::FullScreenWindow, DisplayMode::Windowed}) {
        if (base::EqualsIgnoreCase(base::EnumName(mode), graphics.DisplayModeName))
            return mode;
    }
    // The Fullscreen flag counts only when the stored name matches none of the modes above.
    return graphics.Fullscreen ? DisplayMode::FullScreenWindow : DisplayMode::Windowed;
}

// The result is an index into the engine's list of levels, or empty if the name isn't there. If
// two names differ only in letter case, the first one wins.
std::optional<int> GameSettingsApplier::FindQualityLevel(std::string_view presetName) {
    const auto names = engine::Quality::LevelNames();
    const auto found =
        std::ranges::find_if(names, [&](std::string_view name) { return base::EqualsIgnoreCase(name, presetName); });
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

}  // namespace quarne::ui
