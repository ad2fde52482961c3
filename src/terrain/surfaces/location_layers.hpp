#pragma once

#include "base/errors.hpp"
#include "content/geodata/geo_package.hpp"
#include "content/surfaces/surface_presentation_registry.hpp"

namespace quarne::terrain {

/// The terrain layers of a package's surfaces. Raises `InvalidOperation` when there are none.
inline content::TerrainLayerList RequireTerrainLayers(const content::SurfacePresentationRegistry& registry,
                                                      const content::GeoPackage& package) {
    auto layers = registry.BuildTerrainLayers(package.SurfaceCatalog);
    if (layers.Layers.empty())
        throw base::InvalidOperation("Surface registry produced no TerrainLayers.");
    return layers;
}

}  // namespace quarne::terrain
