#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::content {

/// A kind of ground, and what it is like to move on. How it looks is in the `SurfacePresentationRegistry`.
struct SurfaceDefinition {
    std::int32_t Id = 0;
    std::string Key;
    std::string TextureKey;  ///< Names its entry in the presentation registry.
    std::string FootstepSet;
    std::string VfxSet;
    std::string TrackType;
    bool Walkable = false;
    bool Swimmable = false;
    bool Liquid = false;
    bool Slippery = false;
    float MovementMultiplier = 0;
    float NavigationCost = 0;
    float Friction = 0;
    float StaminaMultiplier = 0;
    float NoiseMultiplier = 0;
    float WaterDepth = 0;  ///< Metres.
    std::vector<std::string> Tags;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Id, "id");
        json.Field(self.Key, "key");
        json.Field(self.TextureKey, "texture_key");
        json.Field(self.FootstepSet, "footstep_set");
        json.Field(self.VfxSet, "vfx_set");
        json.Field(self.TrackType, "track_type");
        json.Field(self.Walkable, "walkable");
        json.Field(self.Swimmable, "swimmable");
        json.Field(self.Liquid, "liquid");
        json.Field(self.Slippery, "slippery");
        json.Field(self.MovementMultiplier, "movement_multiplier");
        json.Field(self.NavigationCost, "navigation_cost");
        json.Field(self.Friction, "friction");
        json.Field(self.StaminaMultiplier, "stamina_multiplier");
        json.Field(self.NoiseMultiplier, "noise_multiplier");
        json.Field(self.WaterDepth, "water_depth");
        json.Field(self.Tags, "tags");
    }
};

struct SurfaceCatalogDocument {
    std::vector<SurfaceDefinition> Surfaces;

    static void Describe(auto& self, auto& json) { json.Field(self.Surfaces, "surfaces"); }
};

/// The surfaces of a location by id and by key. It never changes, so any thread may read it.
class SurfaceCatalog {
public:
    /// Raises `InvalidArgument` for a repeated id or key, a blank key and a missing fallback.
    SurfaceCatalog(std::vector<SurfaceDefinition> surfaces, std::int32_t fallbackId);

    const std::vector<SurfaceDefinition>& Definitions() const { return definitions; }
    const SurfaceDefinition& Fallback() const { return definitions[fallback]; }

    /// The fallback for an unknown id.
    const SurfaceDefinition& Resolve(std::int32_t id) const;
    const SurfaceDefinition* TryResolve(std::string_view key) const;

private:
    std::vector<SurfaceDefinition> definitions;
    std::map<std::int32_t, std::size_t> byId;
    std::map<std::string, std::size_t, std::less<>> byKey;
    std::size_t fallback = 0;
};

namespace SurfaceCatalogJson {

/// Reads a JSON array of surface definitions.
SurfaceCatalog Parse(std::string_view json, std::int32_t fallbackId);

}  // namespace SurfaceCatalogJson

}  // namespace quarne::content
