/*
 * Finds the presentation of a surface by texture key and turns a whole catalog into a list of
 * terrain layers. `ValidateRegistry` collects problems without raising, while `BuildTerrainLayers`
 * insists only on the fallback's layer and fills other gaps with it.
 */
#include "content/surfaces/surface_presentation_registry.hpp"

#include "base/text.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/landscape/terrain_layer.hpp"
#include "engine/render/material.hpp"

#include <algorithm>
#include <set>

namespace quarne::content {

engine::Asset<SurfacePresentationRegistry> SurfacePresentationRegistry::Load(const engine::AssetFile& file) {
    auto registry = std::make_shared<SurfacePresentationRegistry>(file.ReadJson<SurfacePresentationRegistry>());
    // The name comes from the file, as `Describe` does not read one from the JSON.
    registry->Name = file.Name;
    return registry;
}

const SurfacePresentation* SurfacePresentationRegistry::Resolve(std::string_view textureKey) const {
    for (const auto& entry : Entries) {
        // A blank key goes to the fallback, even if an entry has that same blank key.
        if (entry && entry->TextureKey == textureKey && !base::IsBlank(textureKey))
            return &*entry;
    }
    return Fallback ? &*Fallback : nullptr;
}

std::vector<std::string> SurfacePresentationRegistry::ValidateRegistry() const {
    std::vector<std::string> problems;
    if (!Fallback)
        problems.emplace_back("Fallback entry is missing.");
    else if (!Fallback->TerrainLayer)
        problems.emplace_back("Fallback TerrainLayer is missing.");

    // The views point into `Entries`, which does not change here.
    std::set<std::string_view> seen;
    for (const auto& entry : Entries) {
        if (!entry || base::IsBlank(entry->TextureKey)) {
            problems.emplace_back(entry ? "Entry with empty texture_key." : "Null registry entry.");
            // Without a key there is nothing to compare or to name in a message, so the layer is
            // not checked.
            continue;
        }
        if (!seen.insert(entry->TextureKey).second)
            problems.push_back("Duplicate texture_key: " + entry->TextureKey);
        if (!entry->TerrainLayer)
            problems.push_back("TerrainLayer missing for texture_key: " + entry->TextureKey);
    }
    return problems;
}

TerrainLayerList SurfacePresentationRegistry::BuildTerrainLayers(const SurfaceCatalog& catalog) const {
    if (!Fallback || !Fallback->TerrainLayer)
        throw base::InvalidOperation("Surface presentation fallback TerrainLayer is required.");

    TerrainLayerList list{.Layers = {Fallback->TerrainLayer}};
    for (const auto& surface : catalog.Definitions()) {
        // The check above guarantees a fallback, so `Resolve` cannot return null here.
        const auto& own = Resolve(surface.TextureKey)->TerrainLayer;
        const auto& layer = own ? own : Fallback->TerrainLayer;
        // For a new layer this is the size of the list, which is the index it gets once added.
        // With fallback layer A and surfaces using B, A and B, the list becomes A, B and the
        // indices 1, 0, 1.
        const auto index = std::ranges::find(list.Layers, layer) - list.Layers.begin();
        if (index == std::ssize(list.Layers))
            list.Layers.push_back(layer);
        list.LayerIndexBySurfaceId[surface.Id] = static_cast<int>(index);
    }
    return list;
}

}  // namespace quarne::content
