#pragma once

#include "engine/assets/asset.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/image.hpp"

namespace quarne::engine {

struct AssetFile;

/// A picture that can be drawn with. It may be made on any thread, and reaches GL when it is first bound.
class Texture {
public:
    static constexpr std::string_view Extension = ".png";
    static Asset<Texture> Load(const AssetFile& file);

    Texture(std::string textureName, Image picture, gl::Sampling usualSampling = {});

    const std::string& Name() const { return name; }
    Int2 Size() const { return image.Size; }
    const Image& Pixels() const { return image; }
    Color Average() const { return average; }
    /// Loaded textures are smooth, clamped and have mipmaps.
    const gl::Sampling& Sampling() const { return sampling; }

    void Bind(gl::ObjectPool& pool, int unit) const { Bind(pool, unit, sampling); }
    void Bind(gl::ObjectPool& pool, int unit, const gl::Sampling& wanted) const;

private:
    std::string name;
    Image image;
    Color average;
    gl::Sampling sampling;
    mutable gl::Texture uploaded;
};

}  // namespace quarne::engine
