#pragma once

#include "engine/assets/bundle.hpp"

#include <set>

namespace quarne::engine {
class Engine;
}

namespace quarne::content {

using BundlePointer = std::shared_ptr<const engine::Bundle>;

/// Service: loads bundles from the content channels. A file is loaded once, whichever store asks first.
class RuntimeAssetBundleStore {
public:
    explicit RuntimeAssetBundleStore(engine::Engine& owner) : engine(owner) {}

    /// Empty when the file is not installed. Raises an error for a damaged file and for a path that leaves the channel.
    BundlePointer Load(std::string_view channel, std::string_view relativePath);
    BundlePointer LoadResourceBundle(std::string_view relativePath);

    /// Only what this store was asked for.
    BundlePointer TryGetLoaded(std::string_view channel, std::string_view relativePath) const;

    /// Assets that were taken from the bundles stay valid for those who hold them; the others can be dropped too.
    void UnloadAll(bool unloadLoadedObjects);

private:
    engine::Engine& engine;
    std::set<BundlePointer> loaded;
};

/// Service: the asset resolver's own share of the "resources" channel.
class RemoteAssetBundleStore {
public:
    explicit RemoteAssetBundleStore(engine::Engine& owner) : store(owner) {}

    BundlePointer Load(std::string_view relativePath) { return store.LoadResourceBundle(relativePath); }
    void UnloadAll(bool unloadLoadedObjects) { store.UnloadAll(unloadLoadedObjects); }

private:
    RuntimeAssetBundleStore store;
};

}  // namespace quarne::content
