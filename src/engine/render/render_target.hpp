#pragma once

#include "engine/render/gl/object.hpp"
#include "engine/render/image.hpp"

namespace quarne::engine {

/// A colour and a depth buffer to draw into.
class RenderTarget {
public:
    /// More than one sample gives anti-aliasing; such a target is read by copying it to a plain one of its size.
    RenderTarget(gl::ObjectPool& pool, Int2 pixels, int samplesPerPixel = 1);
    /// The window's own buffers.
    explicit RenderTarget(Int2 pixels) : size(pixels) {}

    Int2 Size() const { return size; }
    int Samples() const { return samples; }

    /// Directs drawing to the whole of it.
    void Bind() const;
    /// Stretches the colours over the other target, and leaves that one bound.
    void CopyTo(const RenderTarget& other) const;
    Image Read() const;

private:
    Int2 size;
    int samples = 1;
    gl::Object framebuffer;
    gl::Object color;
    gl::Object depth;
};

}  // namespace quarne::engine
