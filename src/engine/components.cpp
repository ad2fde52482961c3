#include "engine/components.hpp"

#include "engine/assets/component_registry.hpp"

namespace quarne::engine {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace quarne::engine
