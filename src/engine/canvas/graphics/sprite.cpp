/*
 * Makes a sprite from an asset file by pairing the file's name with its loaded texture.
 */
#include "engine/canvas/graphics/sprite.hpp"

#include "engine/assets/assets.hpp"
#include "engine/render/texture.hpp"

namespace quarne::engine {

Asset<Sprite> Sprite::Load(const AssetFile& file) {
    return std::make_shared<Sprite>(Sprite{file.Name, engine::Texture::Load(file)});
}

}  // namespace quarne::engine
