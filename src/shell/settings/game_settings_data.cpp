/*
 * Builds the default settings by asking the engine's display, screen and quality services what is
 * in use at the moment. Only the graphics part is filled from them; audio, controls and gameplay
 * keep their member initialisers, as does the field of view.
 */
#include "shell/settings/game_settings_data.hpp"

#include "base/enum_names.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/screen.hpp"

namespace quarne::shell {

GameSettingsData GameSettingsData::CreateDefaults(engine::Engine& engine) {
    const auto& display = engine.Service<engine::Display>();
    const auto screenSize = engine.Service<engine::Screen>().Size;
    // A target of 0 or less counts as no limit and is stored as 120; a target of 60 stays 60.
    const bool limited = display.TargetFrameRate > 0;
    return {.Graphics = {
                .QualityPresetName = GetCurrentQualityPresetName(engine),
                .QualityLevel = engine.Service<engine::Quality>().Level(),
                .DisplayModeName = std::string(base::EnumName(display.Mode())),
                .Fullscreen = display.IsFullScreen(),
                .VSync = display.VSyncCount > 0,
                .FrameRateLimit = limited ? display.TargetFrameRate : GraphicsSettingsData::DefaultFrameRateLimit,
                .ResolutionWidth = screenSize.x,
                .ResolutionHeight = screenSize.y,
            }};
}

std::string GameSettingsData::GetCurrentQualityPresetName(engine::Engine& engine) {
    return std::string(engine.Service<engine::Quality>().LevelName());
}

}  // namespace quarne::shell
