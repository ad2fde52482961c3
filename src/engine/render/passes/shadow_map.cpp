#include "engine/render/passes/shadow_map.hpp"

#include "engine/render/passes/shader_library.hpp"
#include "engine/scene/scene_object.hpp"

#include <epoxy/gl.h>
#include <glm/gtc/quaternion.hpp>

namespace quarne::engine {
namespace {

/// Each cascade reaches this many times as far as the one before.
constexpr float ReachGrowth = 2.8f;
/// Room for the filter and for snapping to texels.
constexpr float WidthMargin = 1.04f;

struct Sphere {
    float Ahead;
    float Radius;
};

/// The smallest sphere round all that the camera sees within one metre.
Sphere SphereAroundView(const Camera& camera) {
    const float cosine = glm::dot(camera.ViewportRay({1, 1}).Direction, camera.ViewportRay({0.5f, 0.5f}).Direction);
    const float sine = std::sqrt(1 - cosine * cosine);
    return sine > cosine ? Sphere{cosine, sine} : Sphere{0.5f / cosine, 0.5f / cosine};
}

}  // namespace

void ShadowMap::Fit(const FrameView& view, const Camera& camera, Vec3 sunDirection) {
    cascades.clear();
    if (view.ShadowDistance <= 0)
        return;
    side = view.Settings.Pipeline().ShadowMapSize;
    filtered = view.Settings.Pipeline().RichShading;
    toSunSpace = glm::mat4_cast(glm::conjugate(LookRotation(-sunDirection)));
    const glm::dmat3 turn(toSunSpace);
    const glm::dvec3 eye = turn * glm::dvec3(view.Eye());
    const glm::dvec3 forward = turn * glm::dvec3(camera.Object().Rotation() * Forward);
    const auto sphere = SphereAroundView(camera);

    for (int remaining = Clamp(view.Settings.Options.ShadowCascades, 1, MaxCascades); remaining > 0; --remaining) {
        const float reach = view.ShadowDistance / std::pow(ReachGrowth, static_cast<float>(remaining - 1));
        // Whole metres, so that rounding in the camera's rotation cannot change the size of a texel.
        const float width = std::ceil(2 * sphere.Radius * reach * WidthMargin);
        // Texels stay put in the world, or the edges of shadows would crawl as the camera moves.
        const double texel = static_cast<double>(width) / side;
        const Vec3 center = glm::round((eye + forward * double{sphere.Ahead * reach}) / texel) * texel - eye;
        const Vec3 scale = 2 / width * Vec3(1, 1, 1.0f / DepthInWidths);
        cascades.push_back({center, width, reach, ComposeMatrix(-center * scale, NoRotation, scale) * toSunSpace});
    }
}

void ShadowMap::Draw(gl::ObjectPool& pool, const std::function<void(const ShadowCascade&)>& drawCasters) {
    if (cascades.empty())
        return;
    if (const Int2 size(side * std::ssize(cascades), side); size != allocatedSize)
        Allocate(pool, size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    for (int index = 0; index < std::ssize(cascades); ++index) {
        glViewport(index * side, 0, side, side);
        drawCasters(cascades[index]);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    depths.Bind(texture_unit::ShadowMap);
    depths.SetSampling({.Smooth = filtered});
}

void ShadowMap::Allocate(gl::ObjectPool& pool, Int2 size) {
    allocatedSize = size;
    gl::Texture::SelectUnit(texture_unit::ShadowMap);
    depths = gl::Texture(pool, size, gl::PixelFormat::Depth, nullptr);
    framebuffer = gl::Object(pool, gl::ObjectKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Id(), 0);
    constexpr GLenum NoColor = GL_NONE;
    glDrawBuffers(1, &NoColor);
    glReadBuffer(GL_NONE);
}

}  // namespace quarne::engine
