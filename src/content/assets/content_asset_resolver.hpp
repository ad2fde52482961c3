#pragma once

#include "base/text.hpp"
#include "content/assets/asset_bundle_stores.hpp"
#include "content/assets/asset_query.hpp"
#include "engine/assets/asset.hpp"

#include <map>
#include <optional>

namespace quarne::engine {
struct AudioClip;
class ObjectTemplate;
struct Sprite;
struct TerrainLayer;
}  // namespace quarne::engine

namespace quarne::content {

/// Service: finds the asset for a content key, first in the downloaded bundles and then among the built-in resources.
/// A direct reference wins over both. A lookup never raises: what is missing or damaged comes back empty.
class ContentAssetResolver {
public:
    static constexpr double FailedBundleRetrySeconds = 2;

    explicit ContentAssetResolver(engine::Engine& owner) : engine(owner) {}

    /// A path in the "resources" channel; the file need not exist yet. Bundles are searched in this order.
    void RegisterBundle(std::string_view bundleFileName);

    /// For the four kinds of asset below.
    template <class T>
    engine::Asset<T> Resolve(std::string_view contentKey, std::string_view resourcePath, engine::Asset<T> direct);

    engine::Asset<engine::ObjectTemplate> ResolveTemplate(std::string_view contentKey,
                                                          std::string_view resourcePath = "",
                                                          engine::Asset<engine::ObjectTemplate> direct = {}) {
        return Resolve(contentKey, resourcePath, std::move(direct));
    }
    engine::Asset<engine::ObjectTemplate> ResolveVfx(std::string_view contentKey, std::string_view resourcePath = "",
                                                     engine::Asset<engine::ObjectTemplate> direct = {}) {
        return Resolve(contentKey, resourcePath, std::move(direct));
    }
    engine::Asset<engine::AudioClip> ResolveAudio(std::string_view contentKey, std::string_view resourcePath = "",
                                                  engine::Asset<engine::AudioClip> direct = {}) {
        return Resolve(contentKey, resourcePath, std::move(direct));
    }
    engine::Asset<engine::TerrainLayer> ResolveTerrainLayer(std::string_view contentKey,
                                                            std::string_view resourcePath = "",
                                                            engine::Asset<engine::TerrainLayer> direct = {}) {
        return Resolve(contentKey, resourcePath, std::move(direct));
    }
    /// Never empty: it falls back to the placeholder.
    engine::Asset<engine::Sprite> ResolveIcon(std::string_view contentKey, std::string_view resourcePath = "",
                                              engine::Asset<engine::Sprite> direct = {});
    engine::Asset<engine::Sprite> PlaceholderIcon();

    /// Forgets what was found for the key. A blank key forgets everything, and which bundles failed.
    void Invalidate(std::string_view contentKey = "");
    void ClearCache(bool unloadBundles);
    std::string DescribeStatus() const;

private:
    struct BundleSlot {
        std::string Name;
        BundlePointer Loaded;
        std::optional<double> FailedAt;
    };

    template <class T>
    engine::Asset<T> Search(const AssetQuery& query);
    BundlePointer LoadBundle(BundleSlot& slot);
    void ForgetFailures();

    engine::Engine& engine;
    std::vector<BundleSlot> bundles;
    std::map<std::string, engine::Asset<void>, base::LessIgnoreCase> cache;
    engine::Asset<engine::Sprite> placeholderIcon;
};

}  // namespace quarne::content
