#pragma once

#include "base/bytes.hpp"
#include "content/geodata/geo_manifest.hpp"
#include "content/surfaces/surface_catalog.hpp"

namespace quarne::content {

/// Everything that the terrain of one location is built from. It is shared as `std::shared_ptr<const GeoPackage>`.
/// With an installed map the image and the terrain document are empty.
struct GeoPackage {
    GeoManifest Manifest;
    base::Bytes HeightmapPng;
    content::SurfaceCatalog SurfaceCatalog;
    base::Bytes TerrainJson;
};

}  // namespace quarne::content
