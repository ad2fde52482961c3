/*
 * Creates two-dimensional textures, fills them and keeps their sampling settings. Creating and
 * writing bind the texture themselves, while `SetSampling` relies on an earlier bind. The settings
 * last applied are remembered, so that unchanged ones cost no GL calls and mipmaps are made only
 * when first wanted.
 */
#include "engine/render/gl/texture.hpp"

#include <epoxy/gl.h>

namespace quarne::engine::gl {
namespace {

struct Layout {
    GLint Stored;
    GLenum Channels;
    GLenum ChannelType;
};

// The rows follow the order of `PixelFormat`, which serves as the index: `Rgba` is 2 and takes the
// third row. A new format needs its row at the same place.
const Layout& LayoutOf(PixelFormat format) {
    static constexpr Layout Layouts[] = {
        {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
        {GL_RG8, GL_RG, GL_UNSIGNED_BYTE},
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
        {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT},
    };
    return Layouts[static_cast<int>(format)];
}

// Without `Smooth`, the mipmap settings have no effect on the filter.
GLint MinifyingFilter(const Sampling& sampling) {
    if (!sampling.Smooth)
        return GL_NEAREST;
    if (!sampling.Mipmaps)
        return GL_LINEAR;
    return sampling.BlendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

Texture::Texture(ObjectPool& pool, Int2 size, PixelFormat pixelFormat, const void* pixels, Sampling wanted)
    : object(pool, ObjectKind::Texture), format(pixelFormat) {
    const auto& layout = LayoutOf(format);
    glBindTexture(GL_TEXTURE_2D, Id());
    // By default GL expects rows to start at multiples of 4 bytes, so a `Red` image 5 pixels wide
    // would be read as 8 bytes a row instead of 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.Stored, size.x, size.y, 0, layout.Channels, layout.ChannelType, pixels);
    if (format == PixelFormat::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Must follow the upload, as mipmaps are made from the pixels.
    ApplySampling(wanted);
}

void Texture::Write(Int2 corner, Int2 size, const void* pixels) {
    const auto& layout = LayoutOf(format);
    glBindTexture(GL_TEXTURE_2D, Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout.Channels, layout.ChannelType, pixels);
}

void Texture::SelectUnit(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
}

void Texture::Bind(int unit) const {
    SelectUnit(unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::SetSampling(const Sampling& wanted) {
    if (wanted != sampling)
        ApplySampling(wanted);
}

void Texture::ApplySampling(const Sampling& wanted) {
    // Runs before the base level is set below, because GL builds the smaller levels from the base
    // level. With `FirstMipmap` at 2 already set, it would start from a level that has no pixels
    // yet.
    if (wanted.Mipmaps && !sampling.Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(wanted));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, wanted.Smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, wanted.FirstMipmap);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, wanted.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Both sides start at 1, GL's own default, so a texture that stays at 1 never touches this
    // extension's parameter.
    if (wanted.Anisotropy != sampling.Anisotropy)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, wanted.Anisotropy);
    // Comes last, since the checks above compare with the previous settings.
    sampling = wanted;
}

}  // namespace quarne::engine::gl
