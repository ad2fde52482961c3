#pragma once

#include "engine/assets/asset.hpp"

#include <string>
#include <string_view>

namespace quarne::engine {
struct AssetFile;
}

namespace quarne::shell {

/// Where the client connects and what it loads. The defaults point at the sandbox on this machine.
struct ClientRuntimeSettings {
    static constexpr std::string_view Extension = ".settings.json";

    static constexpr std::string_view ProductionGatewayHost = "127.0.0.1";
    static constexpr int ProductionGatewayPort = 7001;
    static constexpr std::string_view ProductionHttpBaseUrl = "http://127.0.0.1:7080";
    static constexpr std::string_view ProductionGeoBaseUrl = "http://127.0.0.1:7080/geo";

    std::string GatewayHost{ProductionGatewayHost};
    int GatewayPort = ProductionGatewayPort;
    std::string GatewayHttpBaseUrl{ProductionHttpBaseUrl};

    std::string RealmId = "development";
    std::string LocationId = "world-1";
    bool AutomaticallySelectFirstCharacter = true;

    std::string GeoBaseUrl{ProductionGeoBaseUrl};
    /// The paths of two built-in assets, or "". The world loads them when it needs them.
    std::string SurfaceRegistry;
    std::string TerrainMaterial;
    int TerrainHeightmapResolution = 513;
    int TerrainAlphamapResolution = 256;
    bool AutomaticallyLoadGeodata = false;

    bool CheckContentUpdatesOnStartup = true;
    std::string ResourcesManifestUrl = std::string(ProductionHttpBaseUrl) + "/updates/zelto/resources/manifest.json";
    std::string MapManifestUrl = std::string(ProductionHttpBaseUrl) + "/updates/zelto/maps/world-1/manifest.json";
    int ContentRequestTimeoutSeconds = 60;

    bool ConnectOnGameSceneLoad = true;
    int CharacterRequestTimeoutSeconds = 10;
    /// Adds the administrator's building window, with its lines and removal.
    bool AdministratorToolsEnabled = false;

    /// Where these values came from, for the log.
    std::string Source = "built-in production configuration";

    static engine::Asset<ClientRuntimeSettings> Load(const engine::AssetFile& file);

    /// The values need no applying, so this only tells the log which ones are in force.
    void ApplyConnectionConfiguration() const { LogActiveConfiguration(Source); }
    void LogActiveConfiguration(std::string_view source) const;

    static void Describe(auto& self, auto& json) {
        json.Field(self.GatewayHost, "gatewayHost");
        json.Field(self.GatewayPort, "gatewayPort");
        json.Field(self.GatewayHttpBaseUrl, "gatewayHttpBaseUrl");
        json.Field(self.RealmId, "realmId");
        json.Field(self.LocationId, "locationId");
        json.Field(self.AutomaticallySelectFirstCharacter, "automaticallySelectFirstCharacter");
        json.Field(self.GeoBaseUrl, "geoBaseUrl");
        json.Field(self.SurfaceRegistry, "surfaceRegistry");
        json.Field(self.TerrainMaterial, "terrainMaterial");
        json.Field(self.TerrainHeightmapResolution, "terrainHeightmapResolution");
        json.Field(self.TerrainAlphamapResolution, "terrainAlphamapResolution");
        json.Field(self.AutomaticallyLoadGeodata, "automaticallyLoadGeodata");
        json.Field(self.CheckContentUpdatesOnStartup, "checkContentUpdatesOnStartup");
        json.Field(self.ResourcesManifestUrl, "resourcesManifestUrl");
        json.Field(self.MapManifestUrl, "mapManifestUrl");
        json.Field(self.ContentRequestTimeoutSeconds, "contentRequestTimeoutSeconds");
        json.Field(self.ConnectOnGameSceneLoad, "connectOnGameSceneLoad");
        json.Field(self.CharacterRequestTimeoutSeconds, "characterRequestTimeoutSeconds");
        json.Field(self.AdministratorToolsEnabled, "administratorToolsEnabled");
    }
};

}  // namespace quarne::shell
