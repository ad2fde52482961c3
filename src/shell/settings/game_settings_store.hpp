#pragma once

#include "shell/settings/game_settings_data.hpp"

#include <filesystem>
#include <optional>
#include <string_view>

namespace quarne::shell {

/// Service: the player's settings, kept in one document in the data folder.
class GameSettingsStore {
public:
    static constexpr std::string_view FileName = "game-settings.json";

    explicit GameSettingsStore(engine::Engine& owner) : engine(owner) {}

    std::filesystem::path SettingsPath() const;

    /// Loads on first use. The reference stays valid and follows every later load and save.
    const GameSettingsData& Current();
    /// A missing document is written. A broken one gives the defaults and stays as it is until the next save.
    const GameSettingsData& Load();

    /// Makes a normalised copy current and replaces the document. When that fails the error is logged, the old
    /// document is intact, the settings hold for this run, and the result is false.
    bool Save(GameSettingsData data);
    bool ResetAll();

    /// Brings every value into its range, and the graphics into line with what the engine offers.
    void Normalize(GameSettingsData& data) const;
    /// Copies the flat fields of an older document into the desktop and phone parts.
    static void MigrateLegacyControls(ControlsSettingsData& controls);

private:
    GameSettingsData ReadDocument() const;

    engine::Engine& engine;
    std::optional<GameSettingsData> current;
};

}  // namespace quarne::shell
