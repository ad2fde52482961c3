#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

#include <optional>

namespace quarne::engine {
class TerrainTile;
}

namespace quarne::terrain {
class ClientTerrainStreamer;
}

namespace quarne::world {

/// Puts a player who has fallen through the terrain back on the last safe ground.
class TerrainPlayerSafety final : public engine::Component {
public:
    /// In unscaled seconds.
    static constexpr double CheckInterval = 0.25;
    /// Metres below the ground.
    static constexpr float RecoveryDepth = 18;
    /// Metres above the ground.
    static constexpr float StandingOffset = 0.07f;

    /// Forgets the safe position. The tile serves only when there is no streamer.
    void Configure(engine::SceneObject& targetPlayer, engine::TerrainTile* targetTerrain,
                   terrain::ClientTerrainStreamer* terrainStreamer);

private:
    void OnPhysicsStep() override;

    std::optional<float> GroundHeightAt(engine::Vec3 position) const;
    void Recover(engine::Vec3 destination);

    engine::Handle<engine::SceneObject> player;
    engine::Handle<engine::TerrainTile> tile;
    engine::Handle<terrain::ClientTerrainStreamer> streamer;
    double nextCheck = 0;
    std::optional<engine::Vec3> lastSafePosition;
};

}  // namespace quarne::world
