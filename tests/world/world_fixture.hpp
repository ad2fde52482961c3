#pragma once

#include "content/map/native_installed_map.hpp"
#include "support/installed_map.hpp"
#include "support/test_engine.hpp"
#include "terrain/presentation/geo_terrain_presenter.hpp"
#include "terrain/streaming/client_terrain_streamer.hpp"
#include "world/geo_terrain_loader.hpp"
#include "world/player_spawn_gate.hpp"

namespace quarne::tests {

/// The height of `TinyMap`'s ground at its spawn point.
inline constexpr engine::Vec3 TinySpawn{384, 8, 384};

/// An engine with a player and a world loader for "world-1". Installing that map is up to the test.
class WorldFixture : public TestEngine {
public:
    explicit WorldFixture(int terrainResolution = 33, int alphamapResolution = 16, engine::EngineOptions wanted = {})
        : TestEngine(std::move(wanted)) {
        Player.SetPosition(TinySpawn);
        Loader.ConfigureRuntime("/", "world-1", &Player, {}, {}, terrainResolution, alphamapResolution);
        Loader.Listen(Loader.LoadingCompleted, [this] { ++Completions; });
        Loader.Listen(Loader.LoadingFailed, [this](const std::string& text) { Failures.push_back(text); });
    }

    /// Whether the load under way succeeds.
    bool FinishLoad() {
        return StepUntil([this] { return !Loader.IsLoading(); }) && Loader.IsLoaded();
    }

    bool Load() {
        Loader.ReloadLocation();
        return FinishLoad();
    }

    bool FinishStreaming() {
        const auto& streamer = *Presenter().TerrainStreamer();
        return StepUntil([&] { return streamer.PendingChunkCount() + streamer.RunningHeightJobCount() == 0; });
    }

    /// The point on the installed map's ground.
    engine::Vec3 GroundAt(float x, float z) {
        auto& map = Service<content::NativeInstalledMap>();
        if (std::string error; !map.TryMount("world-1", error))
            throw base::InvalidOperation(error);
        return {x, map.TrySampleHeightMeters(x, z).value(), z};
    }

    world::PlayerSpawnGate& Gate() { return Player.GetOrAdd<world::PlayerSpawnGate>(); }
    terrain::GeoTerrainPresenter& Presenter() { return *Loader.Object().Get<terrain::GeoTerrainPresenter>(); }

    engine::SceneObject& Player = Create("Player");
    world::GeoTerrainLoader& Loader = Create("GeoTerrainLoader").Add<world::GeoTerrainLoader>();
    int Completions = 0;
    std::vector<std::string> Failures;
};

}  // namespace quarne::tests
