#pragma once

#include "engine/render/frustum.hpp"
#include "engine/scene/component.hpp"

namespace quarne::engine {

inline constexpr std::string_view MainCameraTag = "MainCamera";

/// Looks along its object's forward axis. Of the enabled cameras, the one with the greatest depth fills the screen.
class Camera final : public Component {
public:
    /// Vertical, in degrees.
    float FieldOfView = 60;
    float NearPlane = 0.15f;
    float FarPlane = 4000;
    /// One bit for each layer that is drawn.
    std::uint32_t CullingMask = ~0u;
    float Depth = 0;
    bool AllowMsaa = true;
    // Kept for the settings; nothing acts on these two.
    bool AllowHdr = false;
    bool OcclusionCulling = true;

    /// The enabled camera whose object is tagged `MainCameraTag`.
    static Camera* Main(Engine& engine);
    static Camera* Frontmost(Engine& engine);

    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Ray ViewportRay(Vec2 point) const;
    Frustum ViewFrustum() const;
    /// From positions relative to the camera, which keep their precision far from the world's origin, to clip space.
    Mat4 ViewProjection() const;
    float Aspect() const;
    /// The share of the screen's height that one metre takes from one metre away.
    float ScreensPerMetre() const;

    static void Describe(auto& self, auto& json) {
        json.Field(self.FieldOfView, "fieldOfView");
        json.Field(self.NearPlane, "nearPlane");
        json.Field(self.FarPlane, "farPlane");
        json.Field(self.CullingMask, "cullingMask");
        json.Field(self.Depth, "depth");
    }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quarne::engine
