/*
 * Derives a whole landscape from pure functions of a position, so that separately placed tiles,
 * trees and people agree on where the ground and the road are. RoadX shapes HeightAt, both decide
 * SurfaceAt, and SampleGrid turns them into the grids of a tile. AddTiles, AddWoods and AddCrowd
 * fill the engine's scene, and none of them reads what another has made.
 */
#pragma once

#include "base/gradient_noise.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/model_instance.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/landscape/terrain_tile.hpp"
#include "engine/scene/scene.hpp"

#include <random>

/// Five by five tiles of hills, with a road that runs north through the middle, woods and a crowd.
namespace quarne::bench::sample_landscape {

using namespace engine;

inline constexpr int TilesAcross = 5;
inline constexpr float TileSide = 256;
inline constexpr float HeightRange = 200;
// 513 points span 512 gaps, so heights lie 256 / 512 = 0.5 m apart.
inline constexpr int HeightResolution = 513;
inline constexpr int AlphaResolution = 256;
inline constexpr Vec2 Middle{4224, 4224};

// The values serve as indices into the layers that AddTiles builds from SurfaceNames, so the two
// lists must keep the same order.
enum Surface : std::uint8_t { Grass, Dirt, Rock, Road, Forest, Snow };
inline constexpr std::string_view SurfaceNames[] = {"grass", "dirt", "rock", "road", "forest", "snow"};

inline float Noise(Vec2 point, float metres) {
    return base::GradientNoise(point.x / metres, point.y / metres) - 0.5f;
}

// The road sways by up to 22 m to either side of the middle, with a full wave about every 440 m (2
// pi times 70).
inline float RoadX(float z) {
    return Middle.x + 22 * std::sin((z - Middle.y) / 70);
}

inline float HeightAt(Vec2 point) {
    // 0 within 10 m of the road and 1 from 330 m on, so mountains fade out towards the road. At
    // 170 m it is 0.5, and the ridges count with 55 m instead of 110.
    const float wildness = glm::smoothstep(10.0f, 330.0f, std::abs(point.x - RoadX(point.y)));
    // The absolute value folds the noise, which puts a sharp crest wherever it passes through
    // zero.
    const float ridges = 1 - 3 * std::abs(Noise(point, 310)) + 0.3f * Noise(point, 61) + 0.07f * Noise(point, 17);
    return 30 + 22 * Noise(point, 190) + 3 * Noise(point, 37) + 0.25f * Noise(point, 5) + 110 * wildness * ridges;
}

inline Vec3 OnGround(Vec2 point) {
    return {point.x, HeightAt(point), point.y};
}

inline Surface SurfaceAt(Vec2 point) {
    const float height = HeightAt(point);
    // The rise over one metre along x and along z, so the limit of 0.8 below is a slope of about
    // 39 degrees.
    const float slope = glm::length(Vec2(HeightAt(point + Vec2(1, 0)), HeightAt(point + Vec2(0, 1))) - height);
    // The order of the tests sets the priority: the road stays a road on steep or high ground, and
    // rock shows through snow.
    if (std::abs(point.x - RoadX(point.y)) < 2.5f)
        return Road;
    if (slope > 0.8f)
        return Rock;
    if (height > 115 + 30 * Noise(point, 40))
        return Snow;
    if (Noise(point + 31.0f, 23) > 0.3f)
        return Dirt;
    return Noise(point, 83) > 0.1f ? Forest : Grass;
}

// Rows run along x, one after another along z. The first and last samples lie on the tile's edges,
// so neighbouring tiles sample the same positions along their border and their heights meet.
template <class Sample>
auto SampleGrid(Vec2 corner, int resolution, Sample sample) {
    std::vector<decltype(sample(corner))> values;
    const float spacing = TileSide / static_cast<float>(resolution - 1);
    for (int index = 0; index < resolution * resolution; ++index)
        values.push_back(sample(corner + Vec2(Int2(index % resolution, index / resolution)) * spacing));
    return values;
}

inline void AddTiles(Engine& engine) {
    std::vector<Asset<TerrainLayer>> layers;
    for (const auto name : SurfaceNames)
        layers.push_back(engine.Service<Assets>().Require<TerrainLayer>(std::string("Quarne/Surfaces/").append(name)));

    for (int index = 0; index < TilesAcross * TilesAcross; ++index) {
        const Int2 cell = Int2(index % TilesAcross, index / TilesAcross) - TilesAcross / 2;
        // Cell (0, 0) is centred on Middle: its corner is 4224 - 128 = 4096 on both axes. Cells
        // run from -2 to 2.
        const Vec2 corner = Middle + (Vec2(cell) - 0.5f) * TileSide;
        auto heights = SampleGrid(corner, HeightResolution, [](Vec2 point) { return HeightAt(point) / HeightRange; });
        const auto surfaces =
            SampleGrid(corner, AlphaResolution, [](Vec2 at) -> std::uint8_t { return SurfaceAt(at); });

        auto& tile = engine.GetScene().Create("Tile").Add<TerrainTile>();
        tile.Object().SetPosition({corner.x, 0, corner.y});
        tile.SetHeights(
            std::make_shared<HeightField>(HeightResolution, std::move(heights), Vec3(TileSide, HeightRange, TileSide)));
        tile.Surfaces = AlphaMap::FromIndices(AlphaResolution, layers, surfaces);
        // The inner three by three tiles get half the permitted error of the outer ring.
        tile.PixelError = std::max(std::abs(cell.x), std::abs(cell.y)) <= 1 ? 5 : 10;
    }
}

inline void AddWoods(Engine& engine, int trees) {
    constexpr std::string_view Kinds[] = {"Quarne/World/pine", "Quarne/World/oak", "Quarne/World/birch"};
    std::minstd_rand random;
    std::uniform_real_distribution<float> offset(-TileSide * TilesAcross / 2, TileSide * TilesAcross / 2);
    // Draws places until enough of them fall in forest; a rejected one does not lower the count.
    // The generator keeps its default seed, so runs of the same build plant the same woods.
    while (trees > 0) {
        const Vec2 point = Middle + Vec2{offset(random), offset(random)};
        if (SurfaceAt(point) != Forest)
            continue;
        const auto kind = engine.Service<Assets>().Require<ObjectTemplate>(Kinds[--trees % std::size(Kinds)]);
        kind->Instantiate(engine, OnGround(point), YawRotation(offset(random)));
    }
}

/// They stand along the road, the first of them at the middle.
inline void AddCrowd(Engine& engine, int people) {
    constexpr std::string_view Human = "Quarne/Characters/Human";
    auto& assets = engine.Service<Assets>();
    for (int index = 0; index < people; ++index) {
        const auto place = static_cast<float>(index);
        const float z = Middle.y + 0.9f * place;
        auto& person = engine.GetScene().Create("Person");
        // The sideways spread grows with the index and stops at 9 m, while each person stands 0.9
        // m further along z.
        person.SetPose(OnGround({RoadX(z) + std::min(place, 9.0f) * std::sin(2.4f * place), z}),
                       YawRotation(67 * place));
        person.Add<ModelInstance>(assets.Require<Model>(Human), std::vector{0.06f, 0.003f});
        person.Add<Animator>(assets.Require<AnimatorController>(Human));
    }
}

}  // namespace quarne::bench::sample_landscape
