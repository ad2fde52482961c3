#pragma once

#include "engine/render/atmosphere.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderer.hpp"
#include "support/screenshots.hpp"

namespace quarne::tests {

inline constexpr engine::Color Red{1, 0, 0, 1};
inline constexpr engine::Color Green{0, 1, 0, 1};
inline constexpr engine::Color Blue{0, 0, 1, 1};

/// An engine with GL and a camera at the origin that sees 90 degrees, in air too clear for fog to matter.
class Stage : public TestEngine {
public:
    explicit Stage(engine::Int2 size = {64, 64}) : View(Create("Camera").Add<engine::Camera>()) {
        EnableGraphics(*this, size);
        View.FieldOfView = 90;
        Service<engine::Atmosphere>().FogDistance = 1e6f;
    }

    engine::MeshRenderer& Place(engine::Primitive shape, engine::Vec3 position,
                                engine::Asset<engine::Material> material, engine::Vec3 scale = engine::Vec3(1)) {
        auto& object = Create();
        object.SetPosition(position);
        object.SetLocalScale(scale);
        return object.Add<engine::MeshRenderer>(engine::PrimitiveMesh(*this, shape), std::move(material));
    }

    std::shared_ptr<engine::Material> Unlit(engine::Color color) {
        return engine::MakeMaterial(*this, engine::UnlitShader, color);
    }

    void Look(engine::Vec3 from, engine::Vec3 at) { View.Object().SetPose(from, engine::LookRotation(at - from)); }

    /// Draws a frame, and gives the pixel that shows this point of the world.
    engine::Pixel PixelAt(engine::Vec3 point) {
        const auto frame = CaptureFrame(*this);
        const auto clip = View.ViewProjection() * engine::Vec4(point - View.Object().Position(), 1);
        const engine::Int2 pixel = (engine::Vec2(clip.x, -clip.y) / clip.w + 1.0f) * 0.5f * engine::Vec2(frame.Size);
        return frame.Pixels.at(pixel.y * frame.Size.x + pixel.x);
    }

    bool Shows(engine::Vec3 point, engine::Color color) { return ColorDistance(PixelAt(point), color) < 0.03f; }

    engine::Camera& View;
};

}  // namespace quarne::tests
