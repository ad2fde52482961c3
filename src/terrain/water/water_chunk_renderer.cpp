/*
 * Shows one square of water as a grid mesh whose vertices are set to sampled levels. SetPosition
 * does the work for a new place: it samples, hides the chunk if no vertex has a level, and
 * otherwise builds a mesh and may request a depth map. While that request runs the renderer is
 * disabled, and TakeDepthMap enables it again with a material of the chunk's own. Release drops
 * both the request and that material.
 */
#include "terrain/water/water_chunk_renderer.hpp"

#include "base/format.hpp"
#include "engine/scene/scene_object.hpp"
#include "terrain/water/water_depth_map.hpp"

#include <algorithm>
#include <limits>

namespace quarne::terrain {
namespace {

using engine::Vec2;
using engine::Vec3;

/// A shader that has this property gets the chunk's depth map as its base texture.
constexpr std::string_view DepthMapProperty = "depthMapScale";

// A resolution of 2 makes 3 x 3 vertices, row by row with X running fastest, and 8 triangles.
// SampleLevels and NearestLevel rely on this order.
engine::MeshData BuildTopology(int resolution, float size) {
    engine::MeshData grid;
    for (int row = 0; row <= resolution; ++row) {
        for (int column = 0; column <= resolution; ++column) {
            const Vec2 share = Vec2(column, row) / static_cast<float>(resolution);
            grid.Positions.emplace_back(share.x * size, 0, share.y * size);
            grid.TexCoords.push_back(share);
        }
    }
    const auto side = static_cast<std::uint32_t>(resolution) + 1;
    for (std::uint32_t row = 0; row + 1 < side; ++row) {
        for (std::uint32_t column = 0; column + 1 < side; ++column) {
            const auto corner = row * side + column;
            // Two triangles share the edge from corner + 1 to corner + side. In a grid 3 vertices
            // wide, the first cell gives 0, 3, 1 and 1, 3, 4.
            grid.Indices.insert(grid.Indices.end(),
                                {corner, corner + side, corner + 1, corner + 1, corner + side, corner + side + 1});
        }
    }
    return grid;
}

// A dry sample near a water body still counts as having a level, so a chunk with shore levels
// alone is shown too.
std::optional<float> LevelOf(const WaterSurfaceSample& sample) {
    return sample.HasWater ? sample.BaseLevel : sample.ShoreLevel;
}

/// A dry vertex takes the level of the nearest wet one, so that the water meets its shore level, not as a ramp.
float NearestLevel(const std::vector<std::optional<float>>& levels, int vertex, int side) {
    if (const auto own = levels[vertex])
        return *own;
    float nearest = 0;
    int shortest = std::numeric_limits<int>::max();
    // Searches the whole grid for each dry vertex, so the cost grows with the square of the vertex
    // count. Squared distances suffice for comparing, and of equally near vertices the first wins.
    // The 0 above would remain only if no vertex had a level, a case SetPosition turns away
    // beforehand.
    for (int other = 0; other < std::ssize(levels); ++other) {
        const auto& level = levels[other];
        const int across = other % side - vertex % side;
        const int along = other / side - vertex / side;
        if (const int distance = across * across + along * along; level && distance < shortest) {
            shortest = distance;
            nearest = *level;
        }
    }
    return nearest;
}

}  // namespace

// The grid is built from the resolution and size members, so these must stay declared before it.
// The object starts inactive, until SetPosition finds water for it.
WaterChunkRenderer::WaterChunkRenderer(engine::SceneObject& parent, engine::Asset<engine::Material> sharedMaterial,
                                       const WaterDefinitionSnapshot& definition, int index)
    : renderer(parent.AddChild<engine::MeshRenderer>(base::Format("WaterChunk_{0}", index))),
      material(std::move(sharedMaterial)), resolution(std::max(2, definition.MeshResolution)),
      size(definition.ChunkSize), grid(BuildTopology(resolution, size)) {
    renderer->Shadows = definition.CastShadows ? engine::ShadowCasting::On : engine::ShadowCasting::Off;
    renderer->ReceivesShadows = definition.ReceiveShadows;
    renderer->Object().SetActive(false);
}

WaterChunkRenderer::~WaterChunkRenderer() {
    if (renderer)
        renderer->Object().Destroy();
}

bool WaterChunkRenderer::SetPosition(engine::Int2 wanted, const WaterDefinitionSnapshot& definition,
                                     const IWaterSurfaceProvider* provider) {
    // Must come first, because Corner derives from it the place that is sampled, mapped and shown.
    coordinate = wanted;
    const auto levels = provider ? SampleLevels(*provider)
                                 : std::vector<std::optional<float>>(grid.Positions.size(), definition.BaseLevel);
    if (std::ranges::none_of(levels, &std::optional<float>::has_value)) {
        Release();
        return false;
    }

    Lift(levels);
    RequestDepthMap(provider);
    auto& object = renderer->Object();
    object.SetName(base::Format("WaterChunk_{0}_{1}", coordinate.x, coordinate.y));
    object.SetPosition({Corner().x, 0, Corner().y});
    object.SetActive(true);
    return true;
}

void WaterChunkRenderer::TakeDepthMap() {
    if (!depthMap.IsDone() || !renderer)
        return;
    // The shared material is copied, since the depth map fits this chunk alone and would otherwise
    // show on the others.
    auto own = std::make_shared<engine::Material>(*material);
    own->BaseTexture = depthMap.Take();
    own->Properties.Vectors[std::string(DepthMapProperty)] = {WaterDepthMap::ShoreRange, WaterDepthMap::DeepRange,
                                                              WaterDepthMap::Resolution, 0};
    renderer->Surface = std::move(own);
    renderer->SetEnabled(true);
}

// Emptying the task keeps a map for the former place from being taken later, and going back to the
// shared material lets go of the chunk's own copy.
void WaterChunkRenderer::Release() {
    depthMap = {};
    if (renderer) {
        renderer->Surface = material;
        renderer->Object().SetActive(false);
    }
}

std::vector<std::optional<float>> WaterChunkRenderer::SampleLevels(const IWaterSurfaceProvider& provider) const {
    const Vec2 corner = Corner();
    const float step = size / static_cast<float>(resolution);
    std::vector<WaterSurfaceSample> samples;
    if (const auto* gridProvider = dynamic_cast<const IWaterGridSurfaceProvider*>(&provider))
        samples = gridProvider->TrySampleGrid(corner.x, corner.y, step, step, resolution + 1, resolution + 1);
    // Covers both a provider without grids and one whose grid came back empty or incomplete: each
    // vertex is then sampled singly. A point without an answer becomes a default sample.
    if (samples.size() != grid.Positions.size()) {
        samples.clear();
        for (const Vec3& vertex : grid.Positions)
            samples.push_back(
                provider.TrySample(corner.x + vertex.x, corner.y + vertex.z).value_or(WaterSurfaceSample()));
    }

    std::vector<std::optional<float>> levels(samples.size());
    std::ranges::transform(samples, levels.begin(), LevelOf);
    return levels;
}

void WaterChunkRenderer::Lift(const std::vector<std::optional<float>>& levels) {
    for (int vertex = 0; vertex < std::ssize(levels); ++vertex)
        grid.Positions[vertex].y = NearestLevel(levels, vertex, resolution + 1);
    // Only the heights in the kept grid change; the mesh is made anew from it for every place.
    renderer->Shape = std::make_shared<engine::Mesh>(base::Format("WaterGrid_{0}_{1:0}", resolution, size), grid);
}

// Casting a null provider gives null, so a chunk without one is drawn at once with the shared
// material.
void WaterChunkRenderer::RequestDepthMap(const IWaterSurfaceProvider* provider) {
    const auto* depths = dynamic_cast<const IWaterDepthProvider*>(provider);
    const bool isWanted = depths && material->Program && material->Program->HasProperty(DepthMapProperty);
    // Overwriting the task also discards a request for the previous place, whose depths would be
    // wrong here.
    depthMap = isWanted ? depths->BuildDepthMapAsync(Corner(), size) : engine::Task<engine::Asset<engine::Texture>>();
    renderer->Surface = material;
    renderer->SetEnabled(!isWanted);
}

}  // namespace quarne::terrain
