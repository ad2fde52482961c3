/*
 * Keeps track of which of the engine's loaded bundles this store asked for. The engine's
 * LoadedBundles service does the loading and finds bundles by path; the set here decides what
 * TryGetLoaded reports and what UnloadAll lets go.
 */
#include "content/assets/asset_bundle_stores.hpp"

#include "base/text.hpp"
#include "content/updates/content_update_paths.hpp"
#include "engine/assets/assets.hpp"

namespace quarne::content {

BundlePointer RuntimeAssetBundleStore::Load(std::string_view channel, std::string_view relativePath) {
    if (base::IsBlank(channel) || base::IsBlank(relativePath))
        return nullptr;
    if (auto bundle = TryGetLoaded(channel, relativePath))
        return bundle;
    const auto path = ContentUpdatePaths::FilePath(engine, channel, relativePath);
    if (!base::FileExists(path))
        return nullptr;

    auto& bundles = engine.Service<engine::LoadedBundles>();
    // Bundles that were unloaded elsewhere are dropped here, or the set would keep their pointers
    // alive.
    std::erase_if(loaded, [&](const BundlePointer& bundle) { return !bundles.IsLoaded(*bundle); });
    return *loaded.insert(bundles.Load(path)).first;
}

BundlePointer RuntimeAssetBundleStore::LoadResourceBundle(std::string_view relativePath) {
    return Load(ResourcesChannel, relativePath);
}

BundlePointer RuntimeAssetBundleStore::TryGetLoaded(std::string_view channel, std::string_view relativePath) const {
    if (base::IsBlank(channel) || base::IsBlank(relativePath))
        return nullptr;
    const auto bundle =
        engine.Service<engine::LoadedBundles>().Find(ContentUpdatePaths::FilePath(engine, channel, relativePath));
    // A bundle that only another store loaded is found by path but not reported.
    return loaded.contains(bundle) ? bundle : nullptr;
}

void RuntimeAssetBundleStore::UnloadAll(bool unloadLoadedObjects) {
    for (const auto& bundle : std::exchange(loaded, {}))
        engine.Service<engine::LoadedBundles>().Unload(*bundle);
    // The sweep comes after the loop, when the pointers taken out of the set are gone and no
    // longer count as references.
    if (unloadLoadedObjects)
        engine.Service<engine::Assets>().SweepUnreferenced();
}

}  // namespace quarne::content
