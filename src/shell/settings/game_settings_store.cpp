/*
 * Reads, repairs and writes the settings document, and keeps the normalised result in memory.
 * Reading goes through parsing, a move from the older layout where needed, and normalisation
 * before the record becomes current. Saving normalises its own copy, makes it current and then
 * writes, so a failed write leaves the memory ahead of the disk.
 */
#include "shell/settings/game_settings_store.hpp"

#include "base/errors.hpp"
#include "base/files.hpp"
#include "base/json_record.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/scene/engine.hpp"

namespace quarne::shell {

std::filesystem::path GameSettingsStore::SettingsPath() const {
    return engine.DataFolder() / FileName;
}

const GameSettingsData& GameSettingsStore::Current() {
    return current ? *current : Load();
}

const GameSettingsData& GameSettingsStore::Load() {
    if (!base::FileExists(SettingsPath())) {
        ResetAll();
        // Cannot loop back into loading: the reset has set the current record even if its write
        // failed.
        return Current();
    }
    GameSettingsData loaded;
    try {
        loaded = ReadDocument();
    } catch (const base::Error& error) {
        base::LogWarning("Unable to load game settings. Defaults will be used. {0}", error.what());
        loaded = GameSettingsData::CreateDefaults(engine);
    }
    Normalize(loaded);
    // Once a record exists, this assigns into the same object, which keeps earlier references
    // valid.
    current = std::move(loaded);
    return *current;
}

GameSettingsData GameSettingsStore::ReadDocument() const {
    const auto text = base::ReadText(SettingsPath());
    // Text without a record gives the defaults without a warning.
    if (base::IsBlank(text) || base::Trim(text) == "null")
        return GameSettingsData::CreateDefaults(engine);

    auto data = base::FromJson<GameSettingsData>(text);
    // The raw text is searched because the parsed record has a desktop part either way.
    if (text.find("\"Desktop\"") == std::string::npos)
        MigrateLegacyControls(data.Controls);
    return data;
}

// Taken by value, so a caller may pass the current record itself.
bool GameSettingsStore::Save(GameSettingsData data) {
    Normalize(data);
    current = std::move(data);
    try {
        base::WriteAtomically(SettingsPath(), base::ToJson(*current));
        return true;
    } catch (const base::Error& error) {
        base::LogError("Unable to save game settings to {0}: {1}", SettingsPath().string(), error.what());
        return false;
    }
}

bool GameSettingsStore::ResetAll() {
    return Save(GameSettingsData::CreateDefaults(engine));
}

// The cameras are left alone, and the flat fields keep their values.
void GameSettingsStore::MigrateLegacyControls(ControlsSettingsData& controls) {
    auto& desktop = controls.Desktop;
    desktop.MouseSensitivity = controls.MouseSensitivity;
    desktop.CameraSmoothing = controls.CameraSmoothing;
    desktop.InvertMouseX = controls.InvertMouseX;
    desktop.InvertMouseY = controls.InvertMouseY;
    desktop.HoldToSprint = controls.HoldToSprint;
    desktop.GamepadSensitivity = controls.GamepadSensitivity;
    desktop.GamepadInvertY = controls.GamepadInvertY;
    desktop.GamepadVibration = controls.GamepadVibration;

    auto& mobile = controls.Mobile;
    mobile.LookSensitivity = controls.TouchLookSensitivity;
    mobile.JoystickSize = controls.TouchJoystickSize;
    mobile.ControlsOpacity = controls.TouchControlsOpacity;
    mobile.AimAssist = controls.TouchAimAssist;
    mobile.Vibration = controls.TouchVibration;
}

}  // namespace quarne::shell
