/*
 * Finds out what the GL device can do and looks after the target that frames are drawn into. Each
 * `BeginFrame` fits that target to the size, deletes the GL objects dropped so far and binds the
 * target for drawing. The constructor already begins a frame of one pixel, so a target exists from
 * the start.
 */
#include "engine/render/graphics.hpp"

#include <algorithm>
#include <epoxy/gl.h>

namespace quarne::engine {
namespace {

constexpr std::string_view SoftwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};

std::string TextOf(GLenum property) {
    const auto* text = glGetString(property);
    // glGetString returns null on an error, which a string cannot be built from.
    return text ? reinterpret_cast<const char*>(text) : "";
}

GraphicsDevice DescribeDevice() {
    GraphicsDevice device{TextOf(GL_RENDERER), TextOf(GL_VENDOR), "OpenGL " + TextOf(GL_VERSION)};
    // The renderer's name usually carries more than the bare word, so a match anywhere in it
    // counts.
    device.IsSoftware = std::ranges::any_of(
        SoftwareRenderers, [&](std::string_view name) { return device.Name.find(name) != std::string::npos; });
    glGetIntegerv(GL_MAX_SAMPLES, &device.MaxSamples);
    // llvmpipe offers anisotropic filtering, but all but hangs on it.
    if (!device.IsSoftware && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &device.MaxAnisotropy);
    return device;
}

}  // namespace

Graphics::Graphics(bool drawsOffScreen) : offScreen(drawsOffScreen), device(DescribeDevice()) {
    BeginFrame({1, 1});
}

void Graphics::BeginFrame(Int2 size) {
    // A window without any area still gets a target of one pixel.
    size = glm::max(size, 1);
    if (!frame || frame->Size() != size)
        frame = offScreen ? RenderTarget(*objects, size) : RenderTarget(size);
    objects->DeleteDropped();
    frame->Bind();
}

void Graphics::StartFillingPixels() const {
    // Hands over the queued commands now, so that a software renderer can work on them while the
    // caller carries on.
    if (device.IsSoftware)
        glFlush();
}

}  // namespace quarne::engine
