/*
 * Picks a surface registry by trying sources in turn: the shared bundle, the caller's current one,
 * then two built-in paths. `IsUsable` judges each candidate and counts its missing textures. A
 * `base::Error` while loading is logged and becomes null, so a failing source just passes the
 * choice on. The flags belong to the object and limit the messages about the outcome to one each
 * over repeated calls.
 */
#include "content/surfaces/surface_presentation_registry_provider.hpp"

#include "base/errors.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "content/assets/asset_bundle_stores.hpp"
#include "content/updates/content_update_paths.hpp"
#include "engine/assets/assets.hpp"
#include "engine/landscape/terrain_layer.hpp"

#include <algorithm>

namespace quarne::content {
namespace {

using ContentPackNames::SurfacePresentationBundle;
using Registry = SurfacePresentationRegistryProvider::Registry;

std::string Tagged(std::string_view pattern, const auto&... arguments) {
    return "[TERRAIN][SURFACES] " + base::Format(pattern, arguments...);
}

/// The file with the usual name, or else any of the registry's kind.
std::optional<std::string> FindRegistryFile(const engine::Bundle& bundle) {
    // The endings form the outer loop so that a file with the usual name wins over any other
    // `.asset` file listed before it. Only the end is compared, so folders in front of the name do
    // not matter.
    for (const auto ending :
         {std::string_view("surfacepresentationregistry.asset"), SurfacePresentationRegistry::Extension}) {
        for (const auto& name : bundle.FileNames()) {
            if (base::EndsWithIgnoreCase(name, ending))
                return name;
        }
    }
    return std::nullopt;
}

}  // namespace

Registry SurfacePresentationRegistryProvider::Resolve(const Registry& current) {
    int missing = 0;
    // Each `IsUsable` call resets `missing`, so the count belongs to the candidate just tested.
    // Missing textures cause a warning here, not a refusal.
    if (auto remote = TryLoadRemoteRegistry(); IsUsable(remote, missing)) {
        if (missing > 0)
            base::LogWarning(Tagged("Remote registry loaded with {0} missing diffuse texture(s).", missing));
        return remote;
    }
    if (IsUsable(current, missing)) {
        if (missing > 0)
            base::LogWarning(Tagged("Using assigned registry, but {0} TerrainLayer texture(s) are missing.", missing));
        return current;
    }
    return ResolveBuiltIn(current);
}

Registry SurfacePresentationRegistryProvider::TryLoadRemoteRegistry() {
    try {
        auto registry = LoadFromSharedBundle();
        // The flag is tested only after a registry was found, so an earlier failed attempt does
        // not use up the message.
        if (registry && !std::exchange(remoteLogPrinted, true))
            base::LogInfo(
                Tagged("Loaded SurfacePresentationRegistry from shared bundle '{0}'.", SurfacePresentationBundle));
        return registry;
    } catch (const base::Error& error) {
        base::LogWarning(
            Tagged("Failed to resolve remote surface bundle '{0}': {1}", SurfacePresentationBundle, error.what()));
        return nullptr;
    }
}

bool SurfacePresentationRegistryProvider::IsUsable(const Registry& registry, int& missingTextureCount) {
    // Reset first, so that a null registry reports zero.
    missingTextureCount = 0;
    const auto hasLayer = [&](const std::optional<SurfacePresentation>& entry) {
        if (!entry || !entry->TerrainLayer)
            return false;
        // A layer without a texture is counted but still accepted; only a missing entry or layer
        // fails at once. The count then covers just the entries seen so far.
        missingTextureCount += entry->TerrainLayer->Diffuse ? 0 : 1;
        return true;
    };
    // There is one layer more than there are entries, because of the fallback. With 3 entries
    // there are 4 layers: 3 missing textures pass, 4 do not. With no entries, the fallback's own
    // texture is required.
    return registry && hasLayer(registry->Fallback) && std::ranges::all_of(registry->Entries, hasLayer) &&
           missingTextureCount <= std::ssize(registry->Entries);
}

void SurfacePresentationRegistryProvider::LogFallback(std::string_view message) {
    if (!std::exchange(fallbackLogPrinted, true))
        base::LogWarning(message);
}

Registry SurfacePresentationRegistryProvider::LoadFromSharedBundle() {
    const auto bundle = engine.Service<RuntimeAssetBundleStore>().LoadResourceBundle(SurfacePresentationBundle);
    if (!bundle) {
        // The store is asked on every call, so a bundle that is installed later can still be
        // found; only the warning is limited to one.
        if (!std::exchange(remoteMissingLogPrinted, true)) {
            base::LogWarning(Tagged(
                "Remote surface bundle is not installed: '{0}', expected='{1}'. Falling back to built-in Resources.",
                SurfacePresentationBundle,
                ContentUpdatePaths::FilePath(engine, ResourcesChannel, SurfacePresentationBundle).string()));
        }
        return nullptr;
    }
    const auto file = FindRegistryFile(*bundle);
    // A bundle without a registry file gives null without a message, and the caller moves on to
    // the next source.
    return file ? engine.Service<engine::Assets>().LoadFrom<SurfacePresentationRegistry>(bundle, *file) : nullptr;
}

Registry SurfacePresentationRegistryProvider::LoadBuiltIn(std::string_view path) const {
    try {
        return engine.Service<engine::Assets>().Load<SurfacePresentationRegistry>(path);
    } catch (const base::Error& error) {
        base::LogWarning(Tagged("{0}", error.what()));
        return nullptr;
    }
}

Registry SurfacePresentationRegistryProvider::ResolveBuiltIn(const Registry& current) {
    // The two counts are kept apart because the last message below needs the one that belongs to
    // the registry it names.
    int primaryMissing = 0;
    auto primary = LoadBuiltIn(PrimaryResourcePath);
    if (IsUsable(primary, primaryMissing)) {
        LogFallback(
            Tagged("Using Resources registry '{0}'. Missing textures={1}.", PrimaryResourcePath, primaryMissing));
        return primary;
    }
    int legacyMissing = 0;
    auto legacy = LoadBuiltIn(LegacyResourcePath);
    if (IsUsable(legacy, legacyMissing)) {
        LogFallback(
            Tagged("Using legacy Resources registry '{0}'. Missing textures={1}.", LegacyResourcePath, legacyMissing));
        return legacy;
    }

    // Neither built-in registry is usable here, but one may exist. The primary is preferred, and
    // null remains if both failed to load.
    const auto& builtIn = primary ? primary : legacy;
    if (builtIn) {
        LogFallback(
            Tagged("{0} registry found, but TerrainLayer textures are missing or invalid. Missing textures={1}.",
                   primary ? "Resources" : "Legacy Resources", primary ? primaryMissing : legacyMissing));
    } else {
        LogFallback(Tagged("No valid surface registry found in remote bundle or Resources."));
    }
    // The caller's registry comes first even though it was found unusable, because an incomplete
    // one still beats none. The result is null only when nothing could be loaded and none was
    // passed in.
    return current ? current : builtIn;
}

}  // namespace quarne::content
