#pragma once

#include "engine/render/gl/object.hpp"
#include "engine/scene/math.hpp"

namespace quarne::engine::gl {

/// One, two or four bytes for each pixel, or a depth that is compared when sampled.
enum class PixelFormat { Red, RedGreen, Rgba, Depth };

struct Sampling {
    bool Smooth = true;
    bool Repeat = false;
    bool Mipmaps = false;
    /// Blending between mip levels doubles what a sample costs on a software renderer.
    bool BlendMipmaps = true;
    /// The sharpest mip level that is used.
    int FirstMipmap = 0;
    float Anisotropy = 1;

    bool operator==(const Sampling&) const = default;
};

class Texture {
public:
    Texture() = default;
    /// Rows are tightly packed. Without `pixels` the content is undefined.
    Texture(ObjectPool& pool, Int2 size, PixelFormat pixelFormat, const void* pixels, Sampling wanted = {});

    /// Making and writing a texture bind it to the unit that was selected or bound last.
    static void SelectUnit(int unit);

    void Write(Int2 corner, Int2 size, const void* pixels);
    void Bind(int unit) const;
    /// Applies to the texture that was bound last, which must be this one.
    void SetSampling(const Sampling& wanted);

    unsigned Id() const { return object.Id(); }
    bool BelongsTo(const ObjectPool& pool) const { return object.BelongsTo(pool); }

private:
    void ApplySampling(const Sampling& wanted);

    Object object;
    PixelFormat format = PixelFormat::Rgba;
    Sampling sampling;
};

}  // namespace quarne::engine::gl
