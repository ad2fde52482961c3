#pragma once

#include "engine/render/texture.hpp"

namespace quarne::engine {

/// One kind of ground, such as grass or rock.
struct TerrainLayer {
    static constexpr std::string_view Extension = ".layer.json";

    std::string Name;
    /// Repeats. Without one the layer is of its tint alone.
    Asset<Texture> Diffuse;
    /// The metres that one copy of the texture covers.
    Vec2 TileSize{4};
    Color Tint = White;

    /// How it looks from afar.
    Color Average() const { return Diffuse ? Diffuse->Average() * Tint : Tint; }

    static void Describe(auto& self, auto& json) {
        json.Field(self.Name, "name");
        json.Field(self.Diffuse, "texture");
        json.Field(self.TileSize, "tileSize");
        json.Field(self.Tint, "tint");
    }
};

}  // namespace quarne::engine
