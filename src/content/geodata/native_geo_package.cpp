#include "content/geodata/native_geo_package.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "content/assets/server_content_catalog.hpp"
#include "content/map/native_installed_map.hpp"

#include <algorithm>

namespace quarne::content {
namespace {

// The map samples a terrain class as one byte, so the ids 0 to 255 cover every value it can
// return.
constexpr std::int32_t TerrainClassCount = 256;
constexpr std::int32_t FallbackSurfaceId = 0;

SurfaceDefinition PlainSurface(std::int32_t id, std::string key, std::string textureKey) {
    return {.Id = id,
            .Key = std::move(key),
            .TextureKey = std::move(textureKey),
            .Walkable = true,
            .MovementMultiplier = 1,
            .NavigationCost = 1,
            .Friction = 1,
            .StaminaMultiplier = 1,
            .NoiseMultiplier = 1};
}

// An entry whose id is outside 0 to 255 is left out because no sampled class could refer to it.
// Catalogue order is kept, and the key doubles as the texture key.
std::vector<SurfaceDefinition> SurfacesOf(const ServerContentCatalog& content) {
    std::vector<SurfaceDefinition> surfaces;
    for (const auto& entry : content.Entries()) {
        if (entry.Enabled && !entry.Deprecated && entry.ContentType == "surface" && entry.Id >= 0 &&
            entry.Id < TerrainClassCount && !base::IsBlank(entry.ContentKey))
            surfaces.push_back(PlainSurface(entry.Id, entry.ContentKey, entry.ContentKey));
    }
    return surfaces;
}

GeoManifest ManifestOf(const NativeInstalledMap& map, const std::string& locationId) {
    const auto metadata = map.Metadata();
    // The revision goes into the version text, so revision 12 gives "native-r12".
    return {.SchemaVersion = "zelto-native-map/compat-v1",
            .LocationId = locationId,
            .ZoneId = locationId,
            .DisplayName = locationId,
            .Version = base::Format("native-r{0}", metadata.WorldRevision),
            .Coordinates = GeoCoordinateSystem{.Id = "zelto-world-mm",
                                               .Space = "world",
                                               .Units = "meters",
                                               .HorizontalX = "x",
                                               .HorizontalY = "z",
                                               .Vertical = "y",
                                               .PositionMode = "absolute",
                                               .PositionAnchor = "world-origin"},
            .Origin = {0, 0},
            .SizeMeters = {map.WorldEdgeMeters(), map.WorldEdgeMeters()},
            .HeightResolution = {0, 0},
            .CellSizeMeters = std::max(0.0f, static_cast<float>(metadata.PartitionEdgeMillimeters) / 1000),
            .HeightRange = {map.MinHeightMeters(), map.MaxHeightMeters()},
            .WaterLevel = map.MinHeightMeters(),
            .ServerChecksum = map.WorldChecksum(),
            .Files = GeoFileSet()};
}

}  // namespace

GeoPackage BuildCompatibilityPackage(const NativeInstalledMap& map, const std::string& locationId,
                                     const ServerContentCatalog* content) {
    return {.Manifest = ManifestOf(map, locationId), .SurfaceCatalog = BuildNativeSurfaceCatalog(content)};
}

SurfaceCatalog BuildNativeSurfaceCatalog(const ServerContentCatalog* content) {
    if (content) {
        // Without the fallback id in the list, the returned catalogue would name a fallback that
        // it does not hold, so one missing entry rejects the whole list.
        if (auto surfaces = SurfacesOf(*content);
            std::ranges::count(surfaces, FallbackSurfaceId, &SurfaceDefinition::Id) > 0) {
            base::LogInfo("[TERRAIN][SURFACES] Native semantic catalog resolved {0} surface IDs from "
                          "ServerContentCatalog v{1}.",
                          surfaces.size(), content->Version());
            return {std::move(surfaces), FallbackSurfaceId};
        }
    }
    base::LogWarning("[TERRAIN][SURFACES] ServerContentCatalog has no usable surface entries; falling back to the "
                     "presentation fallback layer for native terrain classes.");
    // One entry per class, in id order, so that each sampled byte finds a surface at the index
    // equal to its id.
    std::vector<SurfaceDefinition> standIns;
    standIns.reserve(TerrainClassCount);
    for (std::int32_t id = 0; id < TerrainClassCount; ++id)
        standIns.push_back(PlainSurface(id, base::Format("native_surface_{0}", id), "__native_fallback__"));
    return {std::move(standIns), FallbackSurfaceId};
}

}  // namespace quarne::content
