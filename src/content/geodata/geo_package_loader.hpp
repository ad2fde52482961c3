#pragma once

#include "content/geodata/geo_package.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/task.hpp"
#include "shell/configuration/client_runtime_settings.hpp"

namespace quarne::content {

class GeoCacheStore;

/// Produces the `GeoPackage` of a location: from its installed map, or else from the geodata service.
/// Each load raises either `Loaded` or `Failed`, perhaps before `Reload` returns.
class GeoPackageLoader final : public engine::Component {
public:
    std::string GeoBaseUrl{shell::ClientRuntimeSettings::ProductionGeoBaseUrl};
    std::string LocationId = "first_haven";
    /// For each request.
    int TimeoutSeconds = 30;

    void Configure(std::string baseUrl, std::string location, int timeout);

    /// Abandons a running load and starts a new one.
    void Reload();
    void LoadPackage() { Reload(); }

    /// Empty from the start of a load until its package is built.
    const std::shared_ptr<const GeoPackage>& Current() const { return current; }

    void ClearCache();

    base::Signal<float, std::string> Progress;
    base::Signal<std::shared_ptr<const GeoPackage>> Loaded;
    base::Signal<std::string> Failed;

private:
    engine::Routine Load();
    void LoadFromInstalledMap(const std::string& id);
    engine::Routine LoadLegacy(std::string root, std::string id, std::string mountError);
    void Publish(GeoPackage package, const std::string& message);
    void Fail(const std::string& message);
    GeoCacheStore Cache() const;

    std::shared_ptr<const GeoPackage> current;
    engine::RoutineHandle routine;
    engine::Task<void> clearing;
};

}  // namespace quarne::content
