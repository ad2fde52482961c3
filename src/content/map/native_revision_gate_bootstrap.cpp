/*
 * Opens the installed map package and hands its revision and checksums to the client's revision
 * gate. `Install` only stores a callback; the map is read each time that callback runs, so a
 * package replaced in between is seen at the next call. Without settings, a location or a marker
 * file, the gate gets empty revisions.
 */
#include "content/map/native_revision_gate_bootstrap.hpp"

#include "base/text.hpp"
#include "content/map/native_map_package.hpp"
#include "content/updates/content_update_paths.hpp"
#include "session/client/zelto_client.hpp"
#include "session/native_revision_gate_configurator.hpp"
#include "shell/configuration/client_composition_config.hpp"

namespace quarne::content::NativeRevisionGateBootstrap {

void Install(engine::Engine& engine) {
    // The callback keeps a reference to the engine, which must therefore outlive it.
    engine.Service<session::NativeRevisionGateConfigurator>().Configure = [&engine](session::ZeltoClient& client) {
        Configure(engine, client);
    };
}

void Configure(engine::Engine& engine, session::ZeltoClient& client) {
    client.ConfigureNativeRevisionGate(InstalledRevisions(engine));
}

session::RevisionGate InstalledRevisions(engine::Engine& engine) {
    const auto settings = shell::LoadRuntimeSettings(engine);
    if (!settings || base::IsBlank(settings->LocationId))
        return {};
    const auto marker = ContentUpdatePaths::MapMarker(engine, settings->LocationId);
    if (!base::FileExists(marker))
        return {};
    // The marker lies in the package's own folder.
    const auto package = NativeMapPackage::Open(marker.parent_path());
    return {.WorldRevision = package.Metadata().WorldRevision,
            .WorldChecksum = package.WorldChecksum(),
            .MapPackageVersion = NativeMapPackage::ContractVersion,
            .MapChecksum = package.PackageChecksum()};
}

}  // namespace quarne::content::NativeRevisionGateBootstrap
