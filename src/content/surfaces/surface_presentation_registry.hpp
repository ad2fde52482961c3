#pragma once

#include "content/surfaces/surface_catalog.hpp"
#include "engine/assets/asset.hpp"

namespace quarne::engine {
struct AudioClip;
class ObjectTemplate;
struct AssetFile;
struct Material;
struct TerrainLayer;
}  // namespace quarne::engine

namespace quarne::content {

/// How one surface looks and sounds.
struct SurfacePresentation {
    std::string TextureKey;
    engine::Asset<engine::TerrainLayer> TerrainLayer;
    engine::Asset<engine::Material> Material;
    std::vector<engine::Asset<engine::AudioClip>> Footsteps;
    engine::Asset<engine::ObjectTemplate> VfxTemplate;

    static void Describe(auto& self, auto& json) {
        json.Field(self.TextureKey, "textureKey");
        json.Field(self.TerrainLayer, "terrainLayer");
        json.Field(self.Material, "material");
        json.Field(self.Footsteps, "footsteps");
        json.Field(self.VfxTemplate, "vfxTemplate");
    }
};

/// The terrain layers of a location, each once. The first is the fallback's, which also serves for ids without an
/// index.
struct TerrainLayerList {
    std::vector<engine::Asset<engine::TerrainLayer>> Layers;
    std::map<std::int32_t, int> LayerIndexBySurfaceId;
};

/// The asset that presents surfaces by their texture keys. A damaged one may have missing entries.
struct SurfacePresentationRegistry {
    using Entry = SurfacePresentation;

    static constexpr std::string_view Extension = ".asset";
    static engine::Asset<SurfacePresentationRegistry> Load(const engine::AssetFile& file);

    std::string Name;
    std::optional<Entry> Fallback;
    std::vector<std::optional<Entry>> Entries;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Fallback, "fallback");
        json.Field(self.Entries, "entries");
    }

    /// The first entry with the key, or else the fallback, which may be missing too.
    const Entry* Resolve(std::string_view textureKey) const;

    /// Every problem, as a sentence.
    std::vector<std::string> ValidateRegistry() const;

    /// Raises `InvalidOperation` when the fallback has no terrain layer.
    TerrainLayerList BuildTerrainLayers(const SurfaceCatalog& catalog) const;
};

}  // namespace quarne::content
