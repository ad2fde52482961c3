/*
 * Supplies the catalogue of things to build. The asset at `CatalogPath` wins if it loads;
 * otherwise a small set is put together in memory, so that building works without the asset.
 */
#include "building/catalog/build_object_catalog.hpp"

#include "engine/assets/assets.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/canvas/graphics/sprite.hpp"
#include "engine/scene/engine.hpp"

#include <memory>
#include <string>
#include <utility>

namespace quarne::building {
namespace {

using enum BuildObjectCategory;

constexpr std::string_view CatalogPath = "Quarne/Building/BuildObjectCatalog";

BuildObjectDefinition CreateFallback(std::string key, std::string title, BuildObjectCategory category,
                                     engine::Vec3 bounds) {
    // Foundations and walls snap to half a metre, the rest to a quarter. Fields not named keep the
    // defaults of the definition; `Template` stays empty, which is why these objects appear as
    // cubes.
    return {.ModelKey = std::move(key),
            .DisplayName = std::move(title),
            .Category = category,
            .PreviewBounds = bounds,
            .GridSize = category == Foundations || category == Walls ? 0.5f : 0.25f,
            .AllowLinePlacement = category == Walls || category == Decoration};
}

}  // namespace

engine::Asset<BuildObjectCatalog> BuildObjectCatalog::LoadOrCreateRuntime(engine::Engine& engine) {
    // Tests only whether an asset came back, not whether it lists anything.
    if (auto builtIn = engine.Service<engine::Assets>().Load<BuildObjectCatalog>(CatalogPath))
        return builtIn;

    auto fallback = std::make_shared<BuildObjectCatalog>();
    // The bounds give each cube its shape, so a wall is 3 wide, 2.5 high and 0.25 thick.
    fallback->Objects = {
        CreateFallback("structure.foundation.wood", "Деревянный фундамент", Foundations, {3, 0.35f, 3}),
        CreateFallback("structure.wall.wood", "Деревянная стена", Walls, {3, 2.5f, 0.25f}),
        CreateFallback("structure.doorframe.wood", "Дверной проём", Doors, {3, 2.5f, 0.25f}),
        CreateFallback("utility.storage.basic", "Ящик хранения", Utility, {1.4f, 1.1f, 0.9f}),
        CreateFallback("decoration.lamp.basic", "Фонарь", Decoration, {0.35f, 2.2f, 0.35f}),
        CreateFallback("nature.rock.basic", "Камень", Nature, {1.8f, 1.2f, 1.5f}),
    };
    return fallback;
}

}  // namespace quarne::building
