/*
 * Turns a camera's angle of view and its object's place into rays, a frustum and a matrix. Enabled
 * cameras are listed in an engine service, from which `Main` and `Frontmost` choose. The picture's
 * shape is read from `Screen` at each call, so nothing here needs refreshing after a resize.
 */
#include "engine/render/camera.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/screen.hpp"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace quarne::engine {
namespace {

struct EnabledCameras : std::vector<Camera*> {};

}  // namespace

Camera* Camera::Main(Engine& engine) {
    const auto& cameras = engine.Service<EnabledCameras>();
    const auto found =
        std::ranges::find_if(cameras, [](const Camera* camera) { return camera->Object().Tag() == MainCameraTag; });
    return found == cameras.end() ? nullptr : *found;
}

Camera* Camera::Frontmost(Engine& engine) {
    const auto& cameras = engine.Service<EnabledCameras>();
    // On equal depth the camera enabled first wins.
    return cameras.empty() ? nullptr : std::ranges::max(cameras, {}, &Camera::Depth);
}

Ray Camera::ViewportRay(Vec2 point) const {
    // With 90 degrees and an aspect of 2, the point (1, 0.5) gives 0.5 * 2 / 0.5 = 2 metres
    // sideways for one ahead.
    const Vec2 offset = (point - 0.5f) * Vec2(Aspect(), 1) / ScreensPerMetre();
    return {Object().Position(), Object().Rotation() * glm::normalize(Vec3(offset, 1))};
}

Frustum Camera::ViewFrustum() const {
    return {ViewProjection(), Object().Position()};
}

Mat4 Camera::ViewProjection() const {
    // Only the rotation is undone, as positions come relative to the camera.
    return glm::perspectiveLH_NO(FieldOfView * DegreesToRadians, Aspect(), NearPlane, FarPlane) *
           glm::mat4_cast(glm::conjugate(Object().Rotation()));
}

float Camera::Aspect() const {
    // Keeps an empty screen from causing a division by zero.
    const Vec2 size = glm::max(Service<Screen>().Size, 1);
    return size.x / size.y;
}

float Camera::ScreensPerMetre() const {
    return 0.5f / std::tan(FieldOfView * DegreesToRadians / 2);
}

void Camera::OnEnable() {
    Service<EnabledCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<EnabledCameras>(), this);
}

}  // namespace quarne::engine
