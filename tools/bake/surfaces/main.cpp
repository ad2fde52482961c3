/*
 * Paints the ground textures and writes each as a PNG with a JSON layer document beside it, then a
 * registry that lists them. Everything is gathered in one set of files in memory, which is then
 * both written out one by one and packed whole into a bundle, so the two copies come from the same
 * bytes. The order of the surface table matters, since the registry takes its first entry as the
 * fallback.
 */
#include "bake/common/recipe.hpp"
#include "bake/common/zip_writer.hpp"
#include "bake/surfaces/ground_textures.hpp"
#include "base/json_record.hpp"

namespace quarne::bake {
namespace {

struct Surface {
    std::string Name;
    Picture (*Paint)();
    /// What one copy of the texture covers.
    float Metres;

    std::string AssetPath() const { return "Quarne/Surfaces/" + Name; }
};

struct LayerDocument {
    std::string Texture;
    glm::vec2 TileSize;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Texture, "texture");
        json.Field(self.TileSize, "tileSize");
    }
};

struct RegistryEntry {
    std::string TextureKey;
    std::string TerrainLayer;

    static void Describe(auto& self, auto& json) {
        json.Field(self.TextureKey, "textureKey");
        json.Field(self.TerrainLayer, "terrainLayer");
    }
};

struct RegistryDocument {
    /// The first is also the fallback.
    std::vector<RegistryEntry> Entries;

    static void Describe(auto& self, auto& json) {
        // Needs at least one entry, as front() of an empty vector is undefined. Grass leads the
        // table, so it is written twice: here and in the list.
        json.Field(self.Entries.front(), "fallback");
        json.Field(self.Entries, "entries");
    }
};

base::Bytes Encode(const auto& document) {
    const auto text = base::ToJson(document);
    return {text.begin(), text.end()};
}

/// The same files are built in and served as a bundle, so the ground looks right with or without an update.
void BakeSurfaces(const base::Path& share) {
    const Surface surfaces[] = {
        {"grass", PaintGrass, 4}, {"dirt", PaintDirt, 4},          {"rock", PaintRock, 8}, {"sand", PaintSand, 5},
        {"road", PaintRoad, 4},   {"forest", PaintForestFloor, 4}, {"snow", PaintSnow, 8},
    };
    FileSet files;
    RegistryDocument registry;
    for (const auto& surface : surfaces) {
        const auto path = surface.AssetPath();
        files[path + ".png"] = surface.Paint().EncodePng();
        // The path goes in without an extension: the document for grass names
        // "Quarne/Surfaces/grass". One number fills both sides of the vector, so each tile is
        // square.
        files[path + ".layer.json"] = Encode(LayerDocument{path, glm::vec2(surface.Metres)});
        registry.Entries.push_back({"surface." + surface.Name, path});
    }
    files["Quarne/Geo/SurfacePresentationRegistry.asset"] = Encode(registry);

    for (const auto& [name, content] : files)
        base::WriteAtomically(share / "assets" / name, content);
    WriteZip(share / "served/updates/zelto/resources/pack-surfaces.bundle", files);
}

}  // namespace
}  // namespace quarne::bake

int main(int argumentCount, char** arguments) {
    return quarne::bake::RunRecipe(argumentCount, arguments, quarne::bake::BakeSurfaces);
}
