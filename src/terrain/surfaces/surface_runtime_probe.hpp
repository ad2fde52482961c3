#pragma once

#include "content/surfaces/surface_catalog.hpp"
#include "engine/scene/component.hpp"

namespace quarne::content {
struct GeoPackage;
class GeoPackageLoader;
}  // namespace quarne::content

namespace quarne::terrain {

/// Service: what a `SurfaceRuntimeProbe` last found.
struct DeveloperMetrics {
    std::string LocationId;
    std::string DataVersion;
    std::string CurrentSurfaceKey = "unknown";
    std::string CurrentTextureKey;
    std::int32_t CurrentSurfaceId = 0;
    /// In metres.
    float WaterDepth = 0;
    bool IsLiquid = false;
    bool IsSwimmable = false;
    bool IsSlippery = false;
};

/// Tells which surface a target stands on.
class SurfaceRuntimeProbe final : public engine::Component {
public:
    /// The interval is in unscaled seconds.
    void Configure(content::GeoPackageLoader* loader, engine::Handle<engine::SceneObject> sampleTarget, float interval);

    /// Empty before the first sample. Outside the map it is surface 0.
    const content::SurfaceDefinition* Current() const { return current.get(); }
    bool IsInsideMap() const { return insideMap; }

    /// With the surface, and whether the target is inside the map.
    base::Signal<const content::SurfaceDefinition&, bool> Changed;

private:
    void OnEnable() override { FollowLoader(); }
    void OnDisable() override { packageSubscription = {}; }
    void OnUpdate() override;

    void FollowLoader();
    void WriteMetrics(const content::SurfaceDefinition& surface, float x, float z) const;

    engine::Handle<content::GeoPackageLoader> packageLoader;
    base::Subscription packageSubscription;
    engine::Handle<engine::SceneObject> target;
    float sampleInterval = 0.1f;
    double nextSample = 0;
    std::shared_ptr<const content::GeoPackage> package;
    /// Keeps the package that it points into alive.
    std::shared_ptr<const content::SurfaceDefinition> current;
    bool insideMap = false;
};

}  // namespace quarne::terrain
