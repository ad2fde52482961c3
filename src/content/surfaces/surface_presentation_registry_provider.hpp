#pragma once

#include "content/surfaces/surface_presentation_registry.hpp"

namespace quarne::engine {
class Engine;
}

namespace quarne::content {

/// Service: chooses the surface registry. It never raises, and says each thing about its choice once.
class SurfacePresentationRegistryProvider {
public:
    using Registry = engine::Asset<SurfacePresentationRegistry>;

    static constexpr std::string_view PrimaryResourcePath = "Quarne/Geo/SurfacePresentationRegistry";
    static constexpr std::string_view LegacyResourcePath = "SurfacePresentationRegistry";

    explicit SurfacePresentationRegistryProvider(engine::Engine& owner) : engine(owner) {}

    /// The first usable of the downloaded registry, `current` and the two built-in ones; failing that, the first of
    /// the last three that exists.
    Registry Resolve(const Registry& current = {});

    Registry TryLoadRemoteRegistry();

    /// Whether every entry has a terrain layer, and at least one layer has its texture.
    static bool IsUsable(const Registry& registry, int& missingTextureCount);

    /// Only the first message is logged.
    void LogFallback(std::string_view message);

private:
    Registry LoadFromSharedBundle();
    Registry LoadBuiltIn(std::string_view path) const;
    Registry ResolveBuiltIn(const Registry& current);

    engine::Engine& engine;
    bool remoteLogPrinted = false;
    bool fallbackLogPrinted = false;
    bool remoteMissingLogPrinted = false;
};

}  // namespace quarne::content
