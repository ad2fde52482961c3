/*
 * Finds the old action set file in the player's input folder and deletes it, with the outcome
 * going only to the log.
 */
#include "ui/settings/controls_screen/input_binding_store.hpp"

#include "base/log.hpp"

namespace quarne::ui::InputBindingStore {

std::filesystem::path FilePath(const engine::Engine& engine) {
    return player::InputFolder(engine) / FileName;
}

void DeleteLegacyOverridesFile(const engine::Engine& engine) {
    const auto path = FilePath(engine);
    // A missing file and a failure both return false, but only a failure sets the error, so a
    // missing file logs nothing.
    if (std::error_code error; std::filesystem::remove(path, error))
        base::LogInfo("Legacy input binding snapshot removed: {0}", path.string());
    else if (error)
        base::LogWarning("Unable to delete legacy input binding snapshot: {0}", error.message());
}

}  // namespace quarne::ui::InputBindingStore
