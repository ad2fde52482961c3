/*
 * Builds the diagnostic text from sections that each read the present state of the port, the scene
 * or an engine service. A section returns its text without a closing line break, because the final
 * join puts one between neighbours. Where a scene object is absent, its section says so in words.
 * Nothing is kept between calls, so the caller decides how often the work is done.
 */
#include "screens/developer/network_snapshot.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "player/movement/local_player_input_bridge.hpp"
#include "ports/developer_tools_port.hpp"
#include "ui/router/ui_screen_router.hpp"
#include "world/geo_terrain_loader.hpp"

#include <algorithm>

namespace quarne::screens {
namespace {

using base::Format;

// The ellipsis is added only when something was cut off: a checksum of 16 characters stays whole,
// and one of 64 becomes its first 16 and the mark.
std::string Shortened(const std::string& checksum) {
    constexpr std::size_t ShownCharacters = 16;
    const auto start = base::CutToUtf16Length(checksum, ShownCharacters);
    return start == checksum ? checksum : std::string(start) + "…";
}

std::string DescribeSession(const ports::IDeveloperToolsPort& port) {
    return Format("state={0} in_world={1} active_entity={2}\n", port.State(), port.IsInWorld(), port.ActiveEntityId()) +
           Format("auth={0} stage={1}\n", port.AuthEndpoint(), port.NetworkStage()) +
           Format("content_revision={0} checksum={1}", port.ZoneContentRevision(),
                  Shortened(port.ZoneContentChecksum()));
}

std::string DescribeWorldLoading(const engine::Scene& scene) {
    const auto* loader = scene.Find<world::GeoTerrainLoader>();
    if (!loader)
        return "geo=missing";
    // Used only while nothing is loaded, so a loader that has loaded and is loading again still
    // reads as loaded.
    const auto* unfinished = loader->IsLoading() ? "loading" : "idle";
    // Argument {1} serves twice, as the location and as a part of the URL. Slashes at the end of
    // the base URL are trimmed because the format brings its own.
    auto text =
        Format("geo={0} location={1} manifest={2} map_checksum={3}\ngeo_url={4}/locations/{1}/manifest.json",
               loader->IsLoaded() ? "loaded" : unfinished, loader->LocationId(), loader->CurrentManifestVersion(),
               Shortened(loader->CurrentManifestServerChecksum()), base::TrimEnd(loader->GeoBaseUrl(), '/'));
    if (!base::IsBlank(loader->LastError()))
        text += "\ngeo_error=" + loader->LastError();
    return text;
}

std::string DescribeReplication(const ports::IDeveloperToolsPort& port) {
    // Entities can have been updated at different ticks, so the highest one counts. With no
    // entities the line shows 0.
    std::uint64_t latestTick = 0;
    for (const auto& [id, entity] : port.Entities())
        latestTick = std::max(latestTick, entity.LastTick);
    return Format("replicated_entities={0} latest_tick={1}", port.ReplicatedEntityCount(), latestTick);
}

std::string DescribeInput(engine::Engine& engine) {
    const auto cursor = engine.Service<engine::Input>().Cursor();
    return Format("cursor={0}/{1} ui_blocked={2}", cursor.Lock, cursor.Visible,
                  ui::UiScreenRouter::Instance(engine).IsGameplayInputBlocked());
}

std::string DescribeMovement(const engine::Scene& scene) {
    const auto* bridge = scene.Find<player::LocalPlayerInputBridge>();
    return bridge ? bridge->GetMovementDiagnosticsText() : "MOVE DEBUG bridge=missing";
}

}  // namespace

std::string BuildNetworkSnapshot(engine::Engine& engine, const ports::IDeveloperToolsPort* developer) {
    const auto& scene = engine.GetScene();
    const auto sceneLine = "scene=" + scene.Current().Name;
    // The sections below dereference the port, so without one the text ends after the scene's name
    // and this line.
    if (!developer)
        return sceneLine + "\nruntime=missing";

    // The empty strings turn into blank lines when joined. The heading has to stay last, because
    // NetworkOverlay appends its status lines straight after this text.
    const std::string sections[] = {
        sceneLine,
        DescribeSession(*developer),
        DescribeWorldLoading(scene),
        DescribeReplication(*developer),
        DescribeInput(engine),
        "transport: " + developer->TransportDiagnostics(),
        "",
        DescribeMovement(scene),
        "",
        "Recent network events:",
    };
    return base::Join(sections, "\n");
}

}  // namespace quarne::screens
