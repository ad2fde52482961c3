#pragma once

#include "engine/scene/math.hpp"

#include <optional>
#include <vector>

namespace quarne::terrain {

struct WaterWave {
    /// Where it travels, as X and Z.
    engine::Vec2 Direction{1, 0};
    /// In metres.
    float Amplitude = 0;
    float Wavelength = 1;
    /// In radians of phase a second.
    float Speed = 0;

    /// Brings the values within sound limits.
    static WaterWave Create(engine::Vec2 direction, float amplitude, float wavelength, float speed);

    /// Along +X for a wave without a direction.
    engine::Vec2 UnitDirection() const;
    /// How far it lifts the surface at a place. Shaders/Include/Waves.glsl has the same formula.
    float HeightAt(engine::Vec2 place, double time) const;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Direction, "direction");
        json.Field(self.Amplitude, "amplitude");
        json.Field(self.Wavelength, "wavelength");
        json.Field(self.Speed, "speed");
    }
};

/// What the water system works from: a profile at one moment, within sound limits. Lengths are metres.
struct WaterDefinitionSnapshot {
    bool Enabled = false;
    float BaseLevel = 0;
    float ChunkSize = 0;
    int VisibleRadius = 0;
    int MeshResolution = 0;
    float MovementCheckInterval = 0;
    bool CastShadows = false;
    bool ReceiveShadows = false;
    float UnderwaterEnterDepth = 0;
    float UnderwaterExitHeight = 0;
    std::vector<WaterWave> Waves;

    float SeaLevel() const { return BaseLevel; }
};

class IWaterDefinitionSource {
public:
    virtual ~IWaterDefinitionSource() = default;

    virtual std::optional<WaterDefinitionSnapshot> TryGetDefinition() const = 0;
};

}  // namespace quarne::terrain
