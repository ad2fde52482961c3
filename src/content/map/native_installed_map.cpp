/*
 * Guards one shared, replaceable map package and translates between metres in float and the
 * package's whole millimetres. Each call copies the shared mount under a short lock and then
 * samples without it, so a package that is replaced stays open until its last user is done.
 * Sampling calls build a grid, hand it to the package and convert the result, while streaming also
 * passes through the mount's own lock and reset count. TryMount must succeed before anything can
 * be found.
 */
#include "content/map/native_installed_map.hpp"

#include "base/rounding.hpp"
#include "base/text.hpp"
#include "content/map/native_map_package.hpp"
#include "content/map/require_in_range.hpp"
#include "content/updates/content_update_paths.hpp"
#include "engine/scene/engine.hpp"

#include <algorithm>

namespace quarne::content {
namespace {

using Grid = NativeMapPackage::Grid;

constexpr float MillimetersPerMeter = 1000;
// Keeps the divisor in Normalize above zero when the map is flat.
constexpr float SmallestRangeMeters = 0.001f;
constexpr double FullDirection = 1000;

float ToMeters(std::int64_t millimeters) {
    return static_cast<float>(millimeters) / MillimetersPerMeter;
}

std::int64_t ToMillimeters(float meters) {
    return NativeInstalledMap::MetersToMillimeters(meters);
}

// Clamping comes first, so a component of 3 gives 1000 and not 3000. Halves go to the even
// neighbour: 0.0625 is 62.5 thousandths and becomes 62.
std::int32_t ToThousandths(float direction) {
    return base::RoundHalfToEven(std::clamp<double>(direction, -1, 1) * FullDirection);
}

// One sample needs no step, so both steps are 0. The 1 by 1 size makes the result hold exactly one
// element, which the callers take with front().
Grid PointAt(float x, float z) {
    return {ToMillimeters(x), ToMillimeters(z), 0, 0, 1, 1};
}

Grid SquareGrid(int resolution, float originX, float originZ, float sizeX, float sizeZ) {
    // There is one interval fewer than there are samples: 100 m at resolution 5 gives 100000 / 4 =
    // 25000 mm. The division drops the remainder, so at resolution 4 the step is 33333 mm and the
    // last sample lies at 99999 mm. A resolution of 1 would divide by zero, hence the step of 0.
    const auto step = [&](float size) { return resolution > 1 ? ToMillimeters(size) / (resolution - 1) : 0; };
    const auto side = static_cast<std::uint32_t>(resolution);
    return {ToMillimeters(originX), ToMillimeters(originZ), step(sizeX), step(sizeZ), side, side};
}

// Places each height between the map's lowest and highest point. With limits of -50 m and 150 m, a
// height of 50000 mm gives (50 + 50) / 200 = 0.5. Heights beyond the limits are held at 0 or 1.
std::vector<float> Normalize(const std::vector<std::int32_t>& heights, const NativeMapPackageMetadata& map) {
    const float lowest = ToMeters(map.WorldMinYMillimeters);
    const float range = std::max(SmallestRangeMeters, ToMeters(map.WorldMaxYMillimeters - map.WorldMinYMillimeters));
    std::vector<float> fractions(heights.size());
    std::ranges::transform(heights, fractions.begin(), [=](std::int32_t height) {
        return std::min(std::max((static_cast<float>(height) / MillimetersPerMeter - lowest) / range, 0.0f), 1.0f);
    });
    return fractions;
}

/// The file system decides: where names differ only in case, they are two folders with two maps.
bool IsSameFolder(const base::Path& mounted, const base::Path& wanted) {
    std::error_code gone;
    // The overload with an error code returns false on failure instead of raising, so a folder
    // that has vanished counts as a different one and the package is opened anew.
    return std::filesystem::equivalent(mounted, wanted, gone);
}

}  // namespace

// Ties an open package to the state that streaming from it needs. Opening happens in the
// constructor, so a Mount exists only if its package was accepted.
struct NativeInstalledMap::Mount {
    explicit Mount(const base::Path& folder) : Root(folder), Package(NativeMapPackage::Open(folder)) {}

    // Prefetching runs before the lock is taken, so a reset need not wait for it. If the caller
    // saw 3 resets and the count is 4 by the time the lock is held, the result is an empty update
    // and the package's streaming state is left alone.
    NativeMapStreamUpdate Stream(const NativeMapStreamRequest& request, std::uint64_t resetsWhenAsked) {
        try {
            Package.PrefetchStreamingPolicy(request);
        } catch (const base::Error&) {  // NOLINT(bugprone-empty-catch): whoever needs the tile will hear of it.
        }
        // An update from before a reset would swallow the objects that the reset is meant to bring back.
        const std::scoped_lock lock(Streaming);
        return resetsWhenAsked == Resets ? Package.UpdateStreaming(request) : NativeMapStreamUpdate();
    }

    void Reset() {
        const std::scoped_lock lock(Streaming);
        // Counted under the same lock that Stream holds while it compares, so an update runs
        // either wholly before the reset or not at all.
        ++Resets;
        Package.ResetStreaming();
    }

    base::Path Root;
    NativeMapPackage Package;
    // Serialises updates and resets, because the package reuses a single event buffer for its
    // updates.
    std::mutex Streaming;
    // Atomic because UpdateStreamingAsync reads it without holding the lock.
    std::atomic<std::uint64_t> Resets = 0;
};

// Turns a missing mount or a raised base::Error into an empty optional. The return type is deduced
// from the body, so this definition must stay above its callers.
auto NativeInstalledMap::TryWithPackage(auto&& use) const {
    using Result = std::optional<decltype(use(mount->Package))>;
    // This copy keeps the package open for the whole call, even if TryMount replaces it meanwhile.
    const auto current = CurrentMount();
    try {
        return current ? Result(use(std::as_const(current->Package))) : Result();
    } catch (const base::Error&) {
        return Result();
    }
}

bool NativeInstalledMap::TryMount(std::string_view locationId, std::string& error) {
    const auto marker = ContentUpdatePaths::MapMarker(engine, locationId);
    if (!base::FileExists(marker)) {
        error = "Installed map_package.json not found: " + marker.string();
        return false;
    }
    const auto root = marker.parent_path();
    const std::scoped_lock lock(sync);
    try {
        // The new mount is complete before it is assigned, so a failed opening leaves the old one
        // in place. Asking for the folder that is already mounted keeps its open package and its
        // streaming state.
        if (!mount || !IsSameFolder(mount->Root, root))
            mount = std::make_shared<Mount>(root);
    } catch (const base::Error& failure) {
        error = failure.what();
        return false;
    }
    error.clear();
    return true;
}

bool NativeInstalledMap::IsMounted() const {
    return CurrentMount() != nullptr;
}

NativeMapPackageMetadata NativeInstalledMap::Metadata() const {
    // Returned by value, since the mount held here is released when the statement ends.
    return RequireMount()->Package.Metadata();
}

std::string NativeInstalledMap::WorldChecksum() const {
    return TryWithPackage([](const auto& map) { return map.WorldChecksum(); }).value_or("");
}

std::string NativeInstalledMap::PackageChecksum() const {
    return TryWithPackage([](const auto& map) { return map.PackageChecksum(); }).value_or("");
}

float NativeInstalledMap::WorldEdgeMeters() const {
    // Two separate looks at the mount are enough: TryMount can replace a mount but never clears
    // it, so Metadata cannot raise once IsMounted has said yes.
    return IsMounted() ? ToMeters(Metadata().WorldEdgeMillimeters) : 0;
}

float NativeInstalledMap::MinHeightMeters() const {
    return IsMounted() ? ToMeters(Metadata().WorldMinYMillimeters) : 0;
}

float NativeInstalledMap::MaxHeightMeters() const {
    return IsMounted() ? ToMeters(Metadata().WorldMaxYMillimeters) : 0;
}

std::optional<float> NativeInstalledMap::TrySampleHeightMeters(float worldX, float worldZ) const {
    return TryWithPackage(
        [&](const auto& map) { return ToMeters(map.SampleHeightGridMillimeters(PointAt(worldX, worldZ)).front()); });
}

std::optional<std::uint8_t> NativeInstalledMap::TrySampleTerrainClass(float worldX, float worldZ) const {
    return TryWithPackage([&](const auto& map) { return map.SampleTerrainClassGrid(PointAt(worldX, worldZ)).front(); });
}

std::optional<MapWorldSample> NativeInstalledMap::TrySampleWorld(float worldX, float worldZ) const {
    return TryWithPackage([&](const auto& map) {
        const auto sample = map.SampleWorldGrid(PointAt(worldX, worldZ)).front();
        return MapWorldSample{ToMeters(sample.HeightMillimeters), sample.TerrainClass, sample.PartitionId};
    });
}

std::optional<std::vector<std::int32_t>> NativeInstalledMap::TrySampleHeightGrid(float originX, float originZ,
                                                                                 float step, std::uint32_t side) const {
    return TryWithPackage([&](const auto& map) {
        return map.SampleHeightGridMillimeters(
            {ToMillimeters(originX), ToMillimeters(originZ), ToMillimeters(step), ToMillimeters(step), side, side});
    });
}

std::optional<NativeWaterSample> NativeInstalledMap::TrySampleWater(float worldX, float worldZ) const {
    const auto sample =
        TryWithPackage([&](const auto& map) { return map.SampleWaterGrid(PointAt(worldX, worldZ)).front(); });
    // A failed sample and a dry point both end as nothing, so callers cannot tell them apart here.
    return sample && sample->HasWater() ? sample : std::nullopt;
}

std::optional<std::vector<NativeWaterSample>> NativeInstalledMap::TrySampleWaterGrid(float originX, float originZ,
                                                                                     float stepX, float stepZ,
                                                                                     int width, int height) const {
    // Tested before the casts below, where a width of -1 would turn into 4294967295.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return TryWithPackage([&](const auto& map) {
        return map.SampleWaterGrid({ToMillimeters(originX), ToMillimeters(originZ), ToMillimeters(stepX),
                                    ToMillimeters(stepZ), static_cast<std::uint32_t>(width),
                                    static_cast<std::uint32_t>(height)});
    });
}

std::optional<NativeMapTileCacheStats> NativeInstalledMap::TryGetCacheStats() const {
    return TryWithPackage([](const auto& map) { return map.GetCacheStats(); });
}

std::vector<NativeWorldObject> NativeInstalledMap::QueryWorldObjects(float minX, float minZ, float maxX,
                                                                     float maxZ) const {
    // Only the missing map gives an empty list. Errors from the package, such as reversed bounds,
    // reach the caller.
    if (!IsMounted())
        return {};
    return RequireMount()->Package.QueryWorldObjects(
        {ToMillimeters(minX), ToMillimeters(minZ), ToMillimeters(maxX), ToMillimeters(maxZ)});
}

std::vector<float> NativeInstalledMap::SampleNormalizedHeights(int resolution, float originXMeters, float originZMeters,
                                                               float sizeXMeters, float sizeZMeters) const {
    // Heights and metadata must come from the same package. Fetching the mount twice could scale
    // one map's heights by the range of another.
    const auto sampled = RequireMount();
    const auto grid = SquareGrid(resolution, originXMeters, originZMeters, sizeXMeters, sizeZMeters);
    return Normalize(sampled->Package.SampleHeightGridMillimeters(grid), sampled->Package.Metadata());
}

std::vector<std::uint8_t> NativeInstalledMap::SampleTerrainClasses(int resolution, float originXMeters,
                                                                   float originZMeters, float sizeXMeters,
                                                                   float sizeZMeters) const {
    return RequireMount()->Package.SampleTerrainClassGrid(
        SquareGrid(resolution, originXMeters, originZMeters, sizeXMeters, sizeZMeters));
}

engine::Task<std::vector<float>> NativeInstalledMap::SampleNormalizedHeightsAsync(int resolution, float originXMeters,
                                                                                  float originZMeters,
                                                                                  float sizeXMeters,
                                                                                  float sizeZMeters) const {
    // Checked on the calling thread, so a bad argument raises here and not from the task.
    RequireInRange(resolution >= 2, "resolution");
    RequireInRange(sizeXMeters > 0, "sizeXMeters");
    RequireInRange(sizeZMeters > 0, "sizeZMeters");
    // The task holds a plain pointer to this object, which must therefore outlive it. The mount is
    // looked up when the task runs, so a map mounted in between is the one sampled.
    return engine.Tasks().Run([=, this](const std::stop_token& stop) {
        auto heights = SampleNormalizedHeights(resolution, originXMeters, originZMeters, sizeXMeters, sizeZMeters);
        // Sampling is one uninterrupted call, so cancelling cannot shorten it and only discards
        // the result.
        engine::ThrowIfCancelled(stop);
        return heights;
    });
}

engine::Task<std::vector<std::uint8_t>>
NativeInstalledMap::SampleTerrainClassesAsync(int resolution, float originXMeters, float originZMeters,
                                              float sizeXMeters, float sizeZMeters) const {
    // Looser than for heights: a single sample and a size of 0 are allowed, and both lead to a
    // step of 0.
    RequireInRange(resolution > 0, "resolution");
    RequireInRange(sizeXMeters >= 0, "sizeXMeters");
    RequireInRange(sizeZMeters >= 0, "sizeZMeters");
    return engine.Tasks().Run([=, this](const std::stop_token& stop) {
        auto classes = SampleTerrainClasses(resolution, originXMeters, originZMeters, sizeXMeters, sizeZMeters);
        engine::ThrowIfCancelled(stop);
        return classes;
    });
}

engine::Task<NativeMapStreamUpdate> NativeInstalledMap::UpdateStreamingAsync(float worldX, float worldZ,
                                                                             float directionX, float directionZ) const {
    const auto streamed = CurrentMount();
    if (!streamed)
        return engine::CompletedTask(NativeMapStreamUpdate());
    // Both the mount and its reset count are captured at the time of asking. Reading the count
    // inside the task would hide a reset that came in between, and the stale update would go
    // through.
    return engine.Tasks().Run([=, resets = streamed->Resets.load()](const std::stop_token&) {
        return streamed->Stream(
            {ToMillimeters(worldX), ToMillimeters(worldZ), ToThousandths(directionX), ToThousandths(directionZ)},
            resets);
    });
}

void NativeInstalledMap::ResetStreaming() {
    if (const auto streamed = CurrentMount())
        streamed->Reset();
}

std::int64_t NativeInstalledMap::MetersToMillimeters(float meters) {
    // Multiplying in double is exact for a float times 1000, so only the final rounding changes
    // the value: 0.0625 m is 62.5 mm and becomes 63, and -0.0625 m becomes -63.
    return base::RoundHalfAwayFromZero<std::int64_t>(static_cast<double>(meters) * MillimetersPerMeter);
}

// The lock covers just the copying of the pointer. Callers must keep the returned pointer for as
// long as they use the package.
std::shared_ptr<NativeInstalledMap::Mount> NativeInstalledMap::CurrentMount() const {
    const std::scoped_lock lock(sync);
    return mount;
}

std::shared_ptr<const NativeInstalledMap::Mount> NativeInstalledMap::RequireMount() const {
    if (auto current = CurrentMount())
        return current;
    throw base::InvalidOperation("Native map package is not mounted.");
}

}  // namespace quarne::content
