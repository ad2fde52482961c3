#pragma once

#include "engine/assets/asset.hpp"

#include <string>
#include <string_view>

namespace quarne::engine {

class Texture;
struct AssetFile;

/// A picture for the interface, such as an item's icon.
struct Sprite {
    static constexpr std::string_view Extension = ".png";
    static Asset<Sprite> Load(const AssetFile& file);

    std::string Name;
    Asset<engine::Texture> Texture;
};

}  // namespace quarne::engine
