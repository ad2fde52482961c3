/*
 * Resolve answers from the direct reference, then from the cache, then through Search, which goes
 * through the bundles in order of registration before the built-in resources. Bundles are loaded
 * on first need by LoadBundle, which keeps the result and the time of a failure in the bundle's
 * slot. Invalidate and ClearCache undo what is remembered, so that later lookups search again.
 */
#include "content/assets/content_asset_resolver.hpp"

#include "base/log.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/canvas/graphics/sprite.hpp"
#include "engine/landscape/terrain_layer.hpp"

#include <algorithm>

namespace quarne::content {
namespace {

using engine::Asset;

Asset<engine::Sprite> MakePlaceholderIcon() {
    constexpr int Side = 32;
    constexpr int Cell = 8;
    constexpr engine::Pixel Light{66, 79, 102, 255};
    constexpr engine::Pixel Dark{42, 49, 62, 255};

    auto image = engine::Image::Filled({Side, Side});
    for (int fromBottom = 0; fromBottom < Side; ++fromBottom) {
        // Squares of 8 pixels alternate, starting dark at the lower left: x = 8 in the bottom row
        // gives 1 + 0 = 1, which is light. The row is flipped because the loop counts from the
        // bottom.
        for (int x = 0; x < Side; ++x)
            image.At(x, Side - 1 - fromBottom) = (x / Cell + fromBottom / Cell) % 2 == 1 ? Light : Dark;
    }
    return std::make_shared<engine::Sprite>(
        engine::Sprite{.Name = "QuarnePlaceholderIcon",
                       .Texture = std::make_shared<engine::Texture>("QuarnePlaceholderIconTexture", std::move(image))});
}

/// The first of the names that `load` finds a sound asset for.
template <class T>
Asset<T> FirstOf(const std::vector<std::string>& names, auto&& load) {
    // Errors are caught for each name separately, so one damaged asset does not keep the later
    // names from being tried.
    for (const auto& name : names) {
        try {
            if (auto asset = load(name))
                return asset;
        } catch (const base::Error& error) {
            base::LogWarning("[CONTENT][ASSET] {0}", error.what());
        }
    }
    return nullptr;
}

}  // namespace

template <class T>
Asset<T> ContentAssetResolver::Resolve(std::string_view contentKey, std::string_view resourcePath, Asset<T> direct) {
    if (direct)
        return direct;
    // Each kind has an extension of its own, which serves as its name.
    const auto cacheKey = base::Format("{0}|{1}|{2}", T::Extension, contentKey, resourcePath);
    // The cast relies on the key: it begins with the extension of T, so an entry found under it
    // was stored as a T.
    if (const auto found = cache.find(cacheKey); found != cache.end())
        return std::static_pointer_cast<const T>(found->second);
    auto asset = Search<T>({contentKey, resourcePath, T::Extension});
    // Only finds are remembered. A miss is searched for again next time, so content that is
    // installed later can still turn up.
    if (asset)
        cache.emplace(cacheKey, asset);
    return asset;
}

template <class T>
Asset<T> ContentAssetResolver::Search(const AssetQuery& query) {
    auto& assets = engine.Service<engine::Assets>();
    for (auto& slot : bundles) {
        const auto bundle = LoadBundle(slot);
        if (!bundle)
            continue;
        // Exact names go before the loose matches, but only within one bundle: a loose match in an
        // earlier bundle wins over an exact name in a later one.
        auto names = query.BuildCandidates();
        std::ranges::copy_if(bundle->FileNames(), std::back_inserter(names),
                             [&](const std::string& name) { return query.LooselyMatches(name); });
        if (auto asset = FirstOf<T>(names, [&](const std::string& name) { return assets.LoadFrom<T>(bundle, name); }))
            return asset;
    }
    return FirstOf<T>(query.BuiltInPaths(), [&](const std::string& path) { return assets.Load<T>(path); });
}

// The template is defined in this file, so a further kind of asset needs its own instantiation
// here, or its callers will not link.
template Asset<engine::AudioClip> ContentAssetResolver::Resolve(std::string_view, std::string_view,
                                                                Asset<engine::AudioClip>);
template Asset<engine::ObjectTemplate> ContentAssetResolver::Resolve(std::string_view, std::string_view,
                                                                     Asset<engine::ObjectTemplate>);
template Asset<engine::Sprite> ContentAssetResolver::Resolve(std::string_view, std::string_view, Asset<engine::Sprite>);
template Asset<engine::TerrainLayer> ContentAssetResolver::Resolve(std::string_view, std::string_view,
                                                                   Asset<engine::TerrainLayer>);

// Only notes the name; the file is first touched by a search. Blank names and names that differ
// only in case from a registered one are ignored, and the first registration keeps its place in
// the order.
void ContentAssetResolver::RegisterBundle(std::string_view bundleFileName) {
    const auto name = base::Trim(bundleFileName);
    const auto isSame = [&](const BundleSlot& slot) { return base::EqualsIgnoreCase(slot.Name, name); };
    if (!name.empty() && std::ranges::none_of(bundles, isSame))
        bundles.push_back({.Name = std::string(name)});
}

Asset<engine::Sprite> ContentAssetResolver::ResolveIcon(std::string_view contentKey, std::string_view resourcePath,
                                                        Asset<engine::Sprite> direct) {
    const auto icon = Resolve(contentKey, resourcePath, std::move(direct));
    // The placeholder is not cached under the key, so a real icon can take over as soon as one is
    // found.
    return icon ? icon : PlaceholderIcon();
}

Asset<engine::Sprite> ContentAssetResolver::PlaceholderIcon() {
    if (!placeholderIcon)
        placeholderIcon = MakePlaceholderIcon();
    return placeholderIcon;
}

void ContentAssetResolver::Invalidate(std::string_view contentKey) {
    if (base::IsBlank(contentKey)) {
        cache.clear();
        ForgetFailures();
        return;
    }
    // The bars make the key match as a whole: "|axe|" does not hit an entry for "pickaxe".
    const auto piece = base::Format("|{0}|", base::Trim(contentKey));
    std::erase_if(cache, [&](const auto& entry) { return base::ContainsIgnoreCase(entry.first, piece); });
}

void ContentAssetResolver::ClearCache(bool unloadBundles) {
    cache.clear();
    if (!unloadBundles)
        return;
    for (auto& slot : bundles) {
        // The slot is emptied along with the unloading, so the next search loads the bundle anew.
        if (const auto bundle = std::exchange(slot.Loaded, nullptr))
            engine.Service<engine::LoadedBundles>().Unload(*bundle);
    }
    // Without this, a bundle that failed just now would still be skipped until its wait is over.
    ForgetFailures();
}

// The first number counts slots that hold a bundle, which may include one unloaded elsewhere since
// the last search.
std::string ContentAssetResolver::DescribeStatus() const {
    const auto loaded = std::ranges::count_if(bundles, [](const BundleSlot& slot) { return slot.Loaded != nullptr; });
    const auto failed =
        std::ranges::count_if(bundles, [](const BundleSlot& slot) { return slot.FailedAt.has_value(); });
    return base::Format("bundles={0}/{1}, cache={2}, failed={3}", loaded, bundles.size(), cache.size(), failed);
}

BundlePointer ContentAssetResolver::LoadBundle(BundleSlot& slot) {
    // Holding the pointer is not enough, since others can unload the bundle through the engine's
    // service.
    if (slot.Loaded && engine.Service<engine::LoadedBundles>().IsLoaded(*slot.Loaded))
        return slot.Loaded;
    const double now = engine.Time().UnscaledNow;
    // After a failure at 10.0, a call at 11.9 gives up at once and one at 12.0 tries again. This
    // spares the disk and the log when many lookups follow each other.
    if (slot.FailedAt && now - *slot.FailedAt < FailedBundleRetrySeconds)
        return nullptr;

    // Cleared before the attempt, because an error would otherwise leave the stale bundle in the
    // slot and make it look like a success below.
    slot.Loaded = nullptr;
    try {
        slot.Loaded = engine.Service<RemoteAssetBundleStore>().Load(slot.Name);
    } catch (const base::Error& error) {
        base::LogWarning("[CONTENT][ASSET] Bundle '{0}' could not be loaded: {1}", slot.Name, error.what());
    }
    // A file that is not installed counts as a failure too, as it comes back empty without an
    // error.
    slot.FailedAt = slot.Loaded ? std::nullopt : std::optional(now);
    return slot.Loaded;
}

void ContentAssetResolver::ForgetFailures() {
    for (auto& slot : bundles)
        slot.FailedAt.reset();
}

}  // namespace quarne::content
