#pragma once

#include "player/bindings/key_document.hpp"

#include <filesystem>
#include <string_view>

namespace quarne::engine {
class Engine;
}

/// The file in which earlier versions kept the whole action set.
namespace quarne::ui::InputBindingStore {

inline constexpr std::string_view FileName = player::LegacyActionSetFileName;

std::filesystem::path FilePath(const engine::Engine& engine);
/// A failure is only logged.
void DeleteLegacyOverridesFile(const engine::Engine& engine);

}  // namespace quarne::ui::InputBindingStore
