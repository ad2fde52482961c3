#pragma once

#include "base/files.hpp"
#include "engine/scene/engine.hpp"
#include "native/map/map_writer.hpp"

/// Maps for suites that link the native library's code, which those with the sandbox do.
namespace quarne::tests {

/// What the sandbox serves over HTTP.
inline base::Path ServedFolder() {
    return base::InstallFolder() / "share/quarne/served";
}

inline base::Path SampleMapFolder() {
    return ServedFolder() / "updates/zelto/maps/world-1";
}

/// In metres: on a meadow, with the lake's shore to the north and deep water at `SampleLakeZ`. All water is at height
/// 0.
inline constexpr float SampleSpawnX = 4224;
inline constexpr float SampleSpawnZ = 4224;
inline constexpr float SampleLakeZ = 4344;

inline base::Path ChannelFolder(const engine::Engine& engine, const std::string& channel) {
    return engine.DataFolder() / "QuarneGame/Content" / channel;
}

/// Installs the baked location "world-1" as an update would. Mounting it is up to the test.
inline void InstallSampleMap(const engine::Engine& engine) {
    const auto folder = ChannelFolder(engine, "maps-world-1");
    base::CreateFolder(folder);
    std::filesystem::copy(SampleMapFolder(), folder, std::filesystem::copy_options::recursive);
}

/// Installs the bundle with the ground's textures.
inline void InstallSampleSurfaces(const engine::Engine& engine) {
    const auto folder = ChannelFolder(engine, "resources");
    base::CreateFolder(folder);
    std::filesystem::copy(ServedFolder() / "updates/zelto/resources", folder, std::filesystem::copy_options::recursive);
}

/// A made-up world of 1024 m in four partitions, to be changed as a test needs. All its numbers are millimetres.
///
/// The ground is a plane that rises eastward by 1 in 32, from -4 m at x = 0, in a range of -20 m to 80 m; water at
/// height 0 covers it up to x = 128 m. It is grass (1) south of z = 512 m and rock (3) from there on. Three objects
/// stand in it: a pine and a house near the spawn point at (384 m, 384 m), and a boulder at (900 m, 900 m).
inline native::MapSource TinyMap() {
    return {
        .Revision = 7,
        .GeneratorBuild = "tiny",
        .World = {.Edge = 1'024'000,
                  .PartitionEdge = 512'000,
                  .MinY = -20'000,
                  .MaxY = 80'000,
                  .ObjectRange = 100'000,
                  .SpawnX = 384'000,
                  .SpawnZ = 384'000},
        .ResolutionOf = [](const native::MapBounds&) { return native::TileResolution{32, 32, 8}; },
        .HeightAt = [](std::int64_t x, std::int64_t) { return static_cast<std::int32_t>(x / 32 - 4000); },
        .ClassAt = [](std::int64_t, std::int64_t z) -> std::uint8_t { return z < 512'000 ? 1 : 3; },
        .WaterAt = [](std::int64_t x, std::int64_t) { return native::WaterPoint{.BodyId = x <= 192'000 ? 1u : 0u}; },
        .Objects = {{2001, 390'000, 384'000}, {2007, 384'000, 420'000}, {2005, 900'000, 900'000}},
    };
}

inline native::MapDescriptor InstallMap(const engine::Engine& engine, const std::string& locationId = "world-1",
                                        const native::MapSource& source = TinyMap()) {
    return native::WriteMapPackage(ChannelFolder(engine, "maps-" + locationId), source);
}

}  // namespace quarne::tests
