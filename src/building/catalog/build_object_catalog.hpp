#pragma once

#include "building/catalog/build_object_definition.hpp"

#include <string_view>
#include <vector>

namespace quarne::engine {
class Engine;
}

namespace quarne::building {

/// Everything that can be built, in the order in which the windows list it.
struct BuildObjectCatalog {
    static constexpr std::string_view Extension = ".catalog.json";

    std::vector<BuildObjectDefinition> Objects;

    /// The built-in catalogue, even an empty one. Where there is none, six plain cubes.
    static engine::Asset<BuildObjectCatalog> LoadOrCreateRuntime(engine::Engine& engine);

    static void Describe(auto& self, auto& json) { json.Field(self.Objects, "objects"); }
};

}  // namespace quarne::building
