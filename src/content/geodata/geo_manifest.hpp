/*
 * Records that mirror the JSON manifest of a location, with GeoManifest holding the others. Each
 * Describe pairs members with their JSON names, and a renamed key must be changed there. Parsing
 * alone does not make a manifest usable: the optional parts and the vectors may still be empty, so
 * downloaded data goes through GeoManifestValidator before they are read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarne::content {

// The validator accepts only the id "quarne_world_v1" with axes "east", "north" and "up". It does
// not look at the space, the units or the two position fields.
struct GeoCoordinateSystem {
    std::string Id;
    std::string Space;
    std::string Units;
    std::string HorizontalX;
    std::string HorizontalY;
    std::string Vertical;
    std::string PositionMode;
    std::string PositionAnchor;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Id, "id");
        json.Field(self.Space, "space");
        json.Field(self.Units, "units");
        json.Field(self.HorizontalX, "horizontal_x");
        json.Field(self.HorizontalY, "horizontal_y");
        json.Field(self.Vertical, "vertical");
        json.Field(self.PositionMode, "position_mode");
        json.Field(self.PositionAnchor, "position_anchor");
    }
};

/// In metres, and in the geodata's own axes: the world position is (X, Z, Y).
struct GeoSpawn {
    // The vertical axis is last here but second in the world: X 10, Y 20, Z 5 stands at world
    // position (10, 5, 20).
    float X = 0;  ///< East.
    float Y = 0;  ///< North.
    float Z = 0;  ///< Height.

    static void Describe(auto& self, auto& json) {
        json.Field(self.X, "x");
        json.Field(self.Y, "y");
        json.Field(self.Z, "z");
    }
};

// The cache uses the path and digest to place a file, and the integrity checks compare the digest
// and length with its content.
struct GeoFileDescriptor {
    std::string Path;  ///< Relative to the location's folder, on the server and in the cache.
    // Must be 64 characters long for the validator. Letter case does not matter, since comparisons
    // ignore it and the cache lowers it.
    std::string Sha256;
    // The default of 0 is refused by the validator, which wants a positive length.
    std::int64_t Bytes = 0;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Path, "path");
        json.Field(self.Sha256, "sha256");
        json.Field(self.Bytes, "bytes");
    }
};

// Members are optional so that the validator can name an absent one. It requires the heightmap,
// surface, surface catalogue and terrain; the legacy download then fetches all of these but the
// surface.
struct GeoFileSet {
    std::optional<GeoFileDescriptor> Heightmap;
    std::optional<GeoFileDescriptor> Minimap;
    std::optional<GeoFileDescriptor> Regions;
    std::optional<GeoFileDescriptor> Spawns;
    std::optional<GeoFileDescriptor> Surface;
    std::optional<GeoFileDescriptor> SurfaceCatalog;
    std::optional<GeoFileDescriptor> SurfacePreview;
    std::optional<GeoFileDescriptor> Terrain;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Heightmap, "heightmap");
        json.Field(self.Minimap, "minimap");
        json.Field(self.Regions, "regions");
        json.Field(self.Spawns, "spawns");
        json.Field(self.Surface, "surface");
        json.Field(self.SurfaceCatalog, "surface_catalog");
        json.Field(self.SurfacePreview, "surface_preview");
        json.Field(self.Terrain, "terrain");
    }
};

/// Describes one location to the terrain builder. It is downloaded, or made up from the installed map.
/// Lengths are metres.
struct GeoManifest {
    using CoordinateSystem = GeoCoordinateSystem;
    using Spawn = GeoSpawn;
    using FileSet = GeoFileSet;
    using FileDescriptor = GeoFileDescriptor;

    // Only the number before the first dot is checked, and it must be 1, so "1.4" passes and "2.0"
    // does not.
    std::string SchemaVersion;
    // Compared exactly, including letter case, with the location that was asked for.
    std::string LocationId;
    std::string ZoneId;
    std::string DisplayName;
    // Becomes a folder name in the cache, so it may hold neither a slash nor "..".
    std::string Version;
    std::optional<CoordinateSystem> Coordinates;
    std::vector<float> Origin;      ///< East and north.
    std::vector<float> SizeMeters;  ///< East and north.
    // Like the size, this needs at least two values, the first two positive, to pass validation.
    std::vector<std::int32_t> HeightResolution;
    float CellSizeMeters = 0;
    // The validator does not check the length of this list, so code that indexes it must.
    std::vector<float> HeightRange;  ///< Lowest and highest.
    std::optional<Spawn> DefaultSpawn;
    float WaterLevel = 0;
    // The legacy download takes its paths from `Files`, not from this string or those like it
    // below.
    std::string Heightmap;
    std::string Minimap;
    std::string Terrain;
    std::string SurfaceField;
    std::string SurfacePreview;
    std::string SurfaceMap;
    std::string SurfaceCatalog;
    std::string Spawns;
    std::string Regions;
    std::string ServerChecksum;
    std::string GeneratedAt;
    // Validation fails without it, which is why the download may call value() on it afterwards.
    std::optional<FileSet> Files;

    static void Describe(auto& self, auto& json) {
        json.Field(self.SchemaVersion, "schema_version");
        json.Field(self.LocationId, "location_id");
        json.Field(self.ZoneId, "zone_id");
        json.Field(self.DisplayName, "display_name");
        json.Field(self.Version, "version");
        json.Field(self.Coordinates, "coordinate_system");
        json.Field(self.Origin, "origin");
        json.Field(self.SizeMeters, "size_meters");
        json.Field(self.HeightResolution, "height_resolution");
        json.Field(self.CellSizeMeters, "cell_size_meters");
        json.Field(self.HeightRange, "height_range");
        json.Field(self.DefaultSpawn, "default_spawn");
        json.Field(self.WaterLevel, "water_level");
        json.Field(self.Heightmap, "heightmap");
        json.Field(self.Minimap, "minimap");
        json.Field(self.Terrain, "terrain");
        json.Field(self.SurfaceField, "surface_field");
        json.Field(self.SurfacePreview, "surface_preview");
        json.Field(self.SurfaceMap, "surface_map");
        json.Field(self.SurfaceCatalog, "surface_catalog");
        json.Field(self.Spawns, "spawns");
        json.Field(self.Regions, "regions");
        json.Field(self.ServerChecksum, "server_checksum");
        json.Field(self.GeneratedAt, "generated_at");
        json.Field(self.Files, "files");
    }
};

}  // namespace quarne::content
