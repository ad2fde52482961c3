#pragma once

#include "engine/assets/assets.hpp"

#include <map>
#include <string>
#include <vector>

namespace quarne::engine {
class ObjectTemplate;
struct Sprite;
struct TerrainLayer;
}  // namespace quarne::engine

namespace quarne::content {

/// One piece of content that the server knows by number: an item, a world object or a surface.
class ServerContentEntry {
public:
    std::int32_t Id = 0;
    std::string ContentType;
    std::string ContentKey;
    std::string DisplayName;
    /// The built-in path of the main asset.
    std::string GameContentPath;
    bool Enabled = true;
    bool Deprecated = false;

    // An asset is loaded when it is asked for, so that reading the catalogue does not load every model in the game.
    // Each is empty when it is not named or its file is missing.
    template <class T>
    engine::Asset<T> PrimaryAsset() const {
        return LoadAsset<T>(primaryAsset);
    }
    engine::Asset<engine::Sprite> Icon() const;
    engine::Asset<engine::ObjectTemplate> WorldTemplate() const;
    engine::Asset<engine::ObjectTemplate> EquippedTemplate() const;
    engine::Asset<engine::TerrainLayer> TerrainLayer() const;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Id, "id");
        json.Field(self.ContentType, "contentType");
        json.Field(self.ContentKey, "contentKey");
        json.Field(self.DisplayName, "displayName");
        json.Field(self.GameContentPath, "gameContentPath");
        json.Field(self.Enabled, "enabled");
        json.Field(self.Deprecated, "deprecated");
        json.Field(self.primaryAsset, "primaryAsset");
        json.Field(self.icon, "icon");
        json.Field(self.worldTemplate, "worldTemplate");
        json.Field(self.equippedTemplate, "equippedTemplate");
        json.Field(self.terrainLayer, "terrainLayer");
    }

private:
    friend class ServerContentCatalog;

    template <class T>
    engine::Asset<T> LoadAsset(const std::string& path) const {
        return assets && !path.empty() ? assets->Load<T>(path) : nullptr;
    }

    engine::Assets* assets = nullptr;
    std::string primaryAsset;
    std::string icon;
    std::string worldTemplate;
    std::string equippedTemplate;
    std::string terrainLayer;
};

/// The built-in asset that lists the server's content by id and by key. Of two entries alike, the later counts.
class ServerContentCatalog {
public:
    static constexpr std::string_view ResourcePath = "Quarne/Content/ServerContentCatalog";
    static constexpr std::string_view Extension = ".catalog.json";

    /// Empty when the asset is missing.
    static engine::Asset<ServerContentCatalog> Load(engine::Engine& engine);
    static engine::Asset<ServerContentCatalog> Load(const engine::AssetFile& file);

    ServerContentCatalog(std::int32_t catalogVersion, std::string catalogHash, std::vector<ServerContentEntry> listed);

    std::int32_t Version() const { return version; }
    const std::string& Hash() const { return hash; }
    const std::vector<ServerContentEntry>& Entries() const { return entries; }

    const ServerContentEntry* TryGet(std::int32_t id) const;
    const ServerContentEntry* TryGet(std::string_view contentKey) const;

private:
    std::int32_t version;
    std::string hash;
    std::vector<ServerContentEntry> entries;
    std::map<std::int32_t, std::size_t> byId;
    std::map<std::string, std::size_t, std::less<>> byKey;
};

}  // namespace quarne::content
