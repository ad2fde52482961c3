/*
 * Gives the player tests an engine in which player templates can be loaded, written inline and
 * instantiated, and a matcher for comparing positions.
 */
#pragma once

#include "engine/assets/component_registry.hpp"
#include "engine/assets/object_template.hpp"
#include "player/components.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::tests {

// The tolerance is 2 millimetres when positions are in metres. Rounding each axis to a whole
// millimetre shifts a point by less than 0.9 millimetres, so such values still match.
MATCHER_P(IsAbout, expected, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) < 2e-3f;
}

/// An engine that can build the player's templates.
class ViewEngine : public TestEngine {
public:
    // Templates name their components by type, so the types are registered before any template can
    // be loaded.
    explicit ViewEngine(engine::EngineOptions wanted = {}) : TestEngine(std::move(wanted)) {
        player::RegisterComponents(Service<engine::ComponentRegistry>());
    }

    engine::Asset<engine::ObjectTemplate> Template(std::string_view path) {
        return Service<engine::Assets>().Require<engine::ObjectTemplate>(path);
    }

    /// A template whose root has these components.
    engine::Asset<engine::ObjectTemplate> TemplateWith(std::string_view components) {
        // Takes the inside of a JSON array: several components are separated by commas, without
        // the enclosing brackets.
        const auto document = R"({"components": [)" + std::string(components) + "]}";
        const auto bytes = base::AsBytes(document);
        const engine::AssetOrigin origin{&Service<engine::Assets>(),
                                         std::make_shared<engine::FolderSource>(Data.Path())};
        return engine::ObjectTemplate::Load({origin, "Custom", {bytes.begin(), bytes.end()}});
    }

    engine::SceneObject& Spawn(std::string_view path) { return Template(path)->Instantiate(*this); }
};

}  // namespace quarne::tests
