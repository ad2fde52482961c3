/*
 * Reads a catalogue of server content from JSON and answers lookups by number or by content key.
 * Loading from a file leaves out empty entries and gives each remaining one the asset library the
 * file came from. The constructor then indexes the entries by their position in the vector, so the
 * vector must not be reordered afterwards. An entry resolves its icon, templates and layer only on
 * request, through the library pointer it was given.
 */
#include "content/assets/server_content_catalog.hpp"

#include "base/text.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/canvas/graphics/sprite.hpp"
#include "engine/landscape/terrain_layer.hpp"

namespace quarne::content {
namespace {

struct CatalogDocument {
    std::int32_t Version = 0;
    std::string Hash;
    std::vector<std::optional<ServerContentEntry>> Entries;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Version, "version");
        json.Field(self.Hash, "hash");
        json.Field(self.Entries, "entries");
    }
};

}  // namespace

engine::Asset<engine::Sprite> ServerContentEntry::Icon() const {
    return LoadAsset<engine::Sprite>(icon);
}

engine::Asset<engine::ObjectTemplate> ServerContentEntry::WorldTemplate() const {
    return LoadAsset<engine::ObjectTemplate>(worldTemplate);
}

engine::Asset<engine::ObjectTemplate> ServerContentEntry::EquippedTemplate() const {
    return LoadAsset<engine::ObjectTemplate>(equippedTemplate);
}

engine::Asset<engine::TerrainLayer> ServerContentEntry::TerrainLayer() const {
    return LoadAsset<engine::TerrainLayer>(terrainLayer);
}

engine::Asset<ServerContentCatalog> ServerContentCatalog::Load(engine::Engine& engine) {
    return engine.Service<engine::Assets>().Load<ServerContentCatalog>(ResourcePath);
}

engine::Asset<ServerContentCatalog> ServerContentCatalog::Load(const engine::AssetFile& file) {
    auto document = file.ReadJson<CatalogDocument>();
    std::vector<ServerContentEntry> listed;
    for (auto& entry : document.Entries) {
        // The library is set on the element already stored in the vector. Without it LoadAsset
        // would return an empty asset for every path.
        if (entry)
            listed.emplace_back(std::move(*entry)).assets = file.Origin.Library;
    }
    return std::make_shared<ServerContentCatalog>(document.Version, std::move(document.Hash), std::move(listed));
}

ServerContentCatalog::ServerContentCatalog(std::int32_t catalogVersion, std::string catalogHash,
                                           std::vector<ServerContentEntry> listed)
    : version(catalogVersion), hash(std::move(catalogHash)), entries(std::move(listed)) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Assignment lets a later duplicate win: with id 7 at positions 0 and 3, byId[7] ends as
        // 3, while both stay in Entries().
        byId[entries[index].Id] = index;
        // An entry with a blank key can be found by its id only.
        if (!base::IsBlank(entries[index].ContentKey))
            byKey[entries[index].ContentKey] = index;
    }
}

const ServerContentEntry* ServerContentCatalog::TryGet(std::int32_t id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : &entries[found->second];
}

// The result points into `entries`, so it must not outlive the catalogue.
const ServerContentEntry* ServerContentCatalog::TryGet(std::string_view contentKey) const {
    const auto found = byKey.find(contentKey);
    return found == byKey.end() ? nullptr : &entries[found->second];
}

}  // namespace quarne::content
