/*
 * Owns an offscreen framebuffer with colour and depth buffers, which can be drawn into, copied to
 * another target with scaling, or read back as an image.
 */
#include "engine/render/render_target.hpp"

#include <algorithm>
#include <epoxy/gl.h>

namespace quarne::engine {
namespace {

// Attaches to whichever framebuffer is bound, so the constructor has to call Bind first.
gl::Object AttachBuffer(gl::ObjectPool& pool, GLenum attachment, GLenum format, Int2 size, int samples) {
    gl::Object buffer(pool, gl::ObjectKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // Zero asks for plain storage; a count of 1 could still give a multisampled buffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

}  // namespace

RenderTarget::RenderTarget(gl::ObjectPool& pool, Int2 pixels, int samplesPerPixel)
    : size(pixels), samples(samplesPerPixel), framebuffer(pool, gl::ObjectKind::Framebuffer) {
    Bind();
    color = AttachBuffer(pool, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    depth = AttachBuffer(pool, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    // Bind sets the framebuffer for both reading and drawing, so the source must be set after it.
    // The other target stays bound for drawing.
    other.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    // The blit also resolves multiple samples, but then both sizes must be equal.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                      size == other.size ? GL_NEAREST : GL_LINEAR);
}

Image RenderTarget::Read() const {
    auto image = Image::Filled(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    // Needs a target with one sample per pixel, as glReadPixels refuses multisampled ones.
    // Four-byte pixels meet GL's default row alignment, so rows arrive without padding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());

    // GL's rows run from the bottom, and blending leaves an alpha that no screen shows.
    for (int row = 0; row < size.y / 2; ++row)
        std::swap_ranges(&image.At(0, row), &image.At(0, row) + size.x, &image.At(0, size.y - 1 - row));
    for (auto& pixel : image.Pixels)
        pixel.a = UINT8_MAX;
    return image;
}

}  // namespace quarne::engine
