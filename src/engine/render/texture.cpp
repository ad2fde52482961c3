/*
 * Keeps a decoded picture in memory and uploads it when a pool first binds it. The pixels stay, so
 * that another pool can get an upload of its own.
 */
#include "engine/render/texture.hpp"

#include "base/errors.hpp"
#include "engine/assets/assets.hpp"

namespace quarne::engine {

Asset<Texture> Texture::Load(const AssetFile& file) {
    return std::make_shared<Texture>(file.Name, DecodePng(file.Content), gl::Sampling{.Mipmaps = true});
}

Texture::Texture(std::string textureName, Image picture, gl::Sampling usualSampling)
    : name(std::move(textureName)), image(std::move(picture)), sampling(usualSampling) {
    // Sizes are tested first, since -1 by -1 would also give one pixel. The product is 64-bit
    // because 65536 by 65536 overflows an int.
    if (image.Size.x < 1 || image.Size.y < 1 || std::ssize(image.Pixels) != std::int64_t{image.Size.x} * image.Size.y)
        throw base::InvalidArgument("picture", "A texture needs as many pixels as its size says, and at least one.");
    average = image.Average();
}

void Texture::Bind(gl::ObjectPool& pool, int unit, const gl::Sampling& wanted) const {
    if (!uploaded.BelongsTo(pool)) {
        gl::Texture::SelectUnit(unit);
        uploaded = gl::Texture(pool, image.Size, gl::PixelFormat::Rgba, image.Pixels.data(), wanted);
    }
    uploaded.Bind(unit);
    // Callers may want different sampling for the same upload, so it is set at every bind.
    uploaded.SetSampling(wanted);
}

}  // namespace quarne::engine
