#pragma once

namespace quarne::engine {
class ComponentRegistry;
}

namespace quarne::terrain {

/// Lets templates name this layer's components.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace quarne::terrain
