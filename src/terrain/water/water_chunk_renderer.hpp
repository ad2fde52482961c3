#pragma once

#include "engine/render/renderer.hpp"
#include "terrain/water/water_definition.hpp"
#include "terrain/water/water_surface_provider.hpp"

namespace quarne::terrain {

/// One square of the water's surface: a grid that is lifted, vertex by vertex, to the water's level.
/// It owns its scene object, and is moved from place to place rather than made anew.
class WaterChunkRenderer {
public:
    WaterChunkRenderer(engine::SceneObject& parent, engine::Asset<engine::Material> sharedMaterial,
                       const WaterDefinitionSnapshot& definition, int index);
    WaterChunkRenderer(const WaterChunkRenderer&) = delete;
    WaterChunkRenderer& operator=(const WaterChunkRenderer&) = delete;
    ~WaterChunkRenderer();

    engine::Int2 Coordinate() const { return coordinate; }

    /// Shows the chunk there if it has any water, and says whether it has. Without a provider all is water.
    bool SetPosition(engine::Int2 wanted, const WaterDefinitionSnapshot& definition,
                     const IWaterSurfaceProvider* provider);
    /// Call every frame: a chunk that waits for its depth map is not drawn until this has taken it.
    void TakeDepthMap();
    void Release();

private:
    engine::Vec2 Corner() const { return engine::Vec2(coordinate) * size; }
    std::vector<std::optional<float>> SampleLevels(const IWaterSurfaceProvider& provider) const;
    void Lift(const std::vector<std::optional<float>>& levels);
    void RequestDepthMap(const IWaterSurfaceProvider* provider);

    engine::Handle<engine::MeshRenderer> renderer;
    engine::Asset<engine::Material> material;
    engine::Int2 coordinate{0};
    /// Cells along an edge.
    int resolution;
    float size;
    engine::MeshData grid;
    engine::Task<engine::Asset<engine::Texture>> depthMap;
};

}  // namespace quarne::terrain
