#pragma once

#include <filesystem>

namespace quarne::engine {
class Engine;
}

namespace quarne::shell {

/// Reads the file of `--config` over the built-in runtime settings; what it leaves out keeps its value.
///
/// A file that cannot be read, is not JSON, names an unknown setting or holds an impossible value raises
/// `InvalidData` that names the file and the fault, and changes nothing.
void ApplyConfigurationFile(engine::Engine& engine, const std::filesystem::path& file);

}  // namespace quarne::shell
