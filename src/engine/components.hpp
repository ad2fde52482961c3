#pragma once

namespace quarne::engine {

class ComponentRegistry;

/// Lets templates name the engine's components.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace quarne::engine
