#pragma once

#include "native/map/map_package.hpp"
#include "native/zelto_network.h"

#include <span>

/// Samples of a package in world millimetres. A point beyond the world's edge reads the edge, and a damaged tile
/// raises `MapError`.
namespace quarne::native {

/// Its steps are not negative, and the output has room for all of its points.
using SampleGrid = NativeMapHeightGridRequest;

void SampleHeights(const MapPackage& package, const SampleGrid& grid, std::span<std::int32_t> heights);
void SampleClasses(const MapPackage& package, const SampleGrid& grid, std::span<std::uint8_t> classes);
void SampleWorld(const MapPackage& package, const SampleGrid& grid, std::span<NativeMapWorldSample> samples);
void SampleWater(const MapPackage& package, const SampleGrid& grid, std::span<NativeMapWaterSample> samples);

std::int32_t HeightAt(const MapPackage& package, std::int64_t x, std::int64_t z);
NativeMapWaterSample WaterAt(const MapPackage& package, std::int64_t x, std::int64_t z);

std::vector<NativeMapWorldObject> ObjectsIn(const MapPackage& package, const MapBounds& bounds);

}  // namespace quarne::native
