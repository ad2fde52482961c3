/*
 * Builds the map package of the world from the relief, its cover and the scenery. The map writer
 * works in millimetres from the world's corner, while the geography uses metres from the spawn
 * point, so every callback and object passes through a conversion here. The callbacks refer to the
 * local relief and cover, which must therefore live until the package is written.
 */
#include "bake/common/recipe.hpp"
#include "bake/common/scenery_range.hpp"
#include "bake/world/geography.hpp"
#include "bake/world/scenery.hpp"
#include "native/content/content_manifest.hpp"
#include "native/map/map_writer.hpp"
#include "native/zelto_network.h"

#include <glm/common.hpp>

namespace quarne::bake {
namespace {

using namespace geography;

constexpr std::uint64_t WorldRevision = 1;
constexpr float PartitionEdge = 1024;
/// Surfaces are stored by the metre this near to the spawn point, and by two metres elsewhere.
constexpr float FineSurfaceRange = 640;
constexpr float WaterStep = 16;
/// A body of water is recorded this far inland, so that its level is known under its shores.
constexpr float WaterMargin = 64;

// The product is a double and is rounded, not cut, so 0.6 becomes 600 and not 599.
std::int32_t ToMillimeters(float meters) {
    return static_cast<std::int32_t>(std::lround(meters * 1000.0));
}

// The map's z is the y of a Place. World coordinates stay below 8,192,000, which a float still
// holds to the millimetre.
Place PlaceOf(std::int64_t x, std::int64_t z) {
    return Place(x, z) / 1000.0f - Spawn;
}

// Clamping the spawn point into the partition gives the partition's nearest point to it. The
// partition from 3072 to 4096 in x, beside the one with the spawn point, is 128 m away and gets
// 1024 surface cells a side; the one from 5120 is 896 m away and gets 512.
native::TileResolution ResolutionOf(const native::MapBounds& partition) {
    const auto nearest =
        glm::clamp(Place(0), PlaceOf(partition.MinX, partition.MinZ), PlaceOf(partition.MaxX, partition.MaxZ));
    const float surfaceStep = glm::length(nearest) < FineSurfaceRange ? 1 : 2;
    const auto cells = [](float step) { return static_cast<int>(PartitionEdge / step); };
    return {cells(GroundCover::SurveyStep), cells(surfaceStep), cells(WaterStep)};
}

native::WaterPoint WaterOf(const Shore& shore) {
    if (shore.Distance > WaterMargin)
        return {};
    // Lake, river and sea share level 0. The flow is at most 600 mm/s on either axis, which fits
    // into 16 bits.
    return {.SurfaceY = 0,
            .BodyId = static_cast<std::uint32_t>(shore.Body),
            .FlowX = static_cast<std::int16_t>(ToMillimeters(shore.Flow.x)),
            .FlowZ = static_cast<std::int16_t>(ToMillimeters(shore.Flow.y))};
}

// Undoes PlaceOf: a foot at (74, 26) ends up at X 4298000 and Z 4250000.
native::PlacedObject ObjectOf(const PlacedProp& prop) {
    const bool isBuilding = prop.Kind == Prop::House || prop.Kind == Prop::Cottage;
    return {.DefinitionId = static_cast<std::uint32_t>(prop.Kind),
            .X = ToMillimeters(Spawn.x + prop.Foot.x),
            .Z = ToMillimeters(Spawn.y + prop.Foot.y),
            .Flags = isBuilding ? std::uint32_t{ZELTO_NET_OBJECT_STRUCTURE} : 0};
}

void BakeWorld(const base::Path& share) {
    const Relief relief;
    const GroundCover cover(relief);
    native::MapSource source{
        .Revision = WorldRevision,
        .GeneratorBuild = "quarne-bake-world/1",
        .World = {.Edge = ToMillimeters(WorldEdge),
                  .PartitionEdge = ToMillimeters(PartitionEdge),
                  .MinY = ToMillimeters(LowestHeight),
                  .MaxY = ToMillimeters(HighestHeight),
                  .ObjectRange = ToMillimeters(SceneryRange),
                  .SpawnX = ToMillimeters(Spawn.x),
                  .SpawnZ = ToMillimeters(Spawn.y)},
        .ResolutionOf = ResolutionOf,
        .HeightAt = [&](auto x, auto z) { return ToMillimeters(cover.SiteAt(PlaceOf(x, z)).Height); },
        .ClassAt = [&](auto x, auto z) { return static_cast<std::uint8_t>(cover.PaintedAt(PlaceOf(x, z))); },
        .WaterAt = [&](auto x, auto z) { return WaterOf(relief.NearestShore(PlaceOf(x, z))); },
    };
    for (const auto& prop : PlaceScenery(relief, cover))
        source.Objects.push_back(ObjectOf(prop));

    const auto folder = share / "served/updates/zelto/maps/world-1";
    // Emptied first, so nothing from an earlier run stays among the new files. The channel is
    // published only after the package has been written.
    std::filesystem::remove_all(folder);
    native::WriteMapPackage(folder, source);
    native::PublishChannel(folder, "map");
}

}  // namespace
}  // namespace quarne::bake

int main(int argc, char** argv) {
    return quarne::bake::RunRecipe(argc, argv, quarne::bake::BakeWorld);
}
