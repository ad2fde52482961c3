#pragma once

#include "engine/render/quality.hpp"
#include "shell/settings/game_settings_data.hpp"

#include <string>
#include <vector>

/// What the quality dropdowns of both kinds of device share.
namespace quarne::ui {

inline std::vector<std::string> QualityLevelOptions() {
    const auto names = engine::Quality::LevelNames();
    return {names.begin(), names.end()};
}

inline void ChooseQualityLevel(shell::GraphicsSettingsData& graphics, int level) {
    graphics.QualityLevel = level;
    graphics.QualityPresetName = engine::Quality::LevelNames()[level];
}

}  // namespace quarne::ui
