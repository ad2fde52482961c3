/*
 * Measures the map and content code: how long chunk grids take from request to answer, how close
 * file verification comes to bare hashing, and how the cost of a world grows with its size. The
 * last two are reported as ratios of figures from the same run, so the speed of the machine
 * largely cancels out. The world comparison writes two packages that differ only in their edge,
 * then opens and crosses each of them in the same way.
 */
#include "base/sha256.hpp"
#include "content/map/native_installed_map.hpp"
#include "content/map/native_map_package.hpp"
#include "content/updates/native_content_core.hpp"
#include "support/figures.hpp"
#include "support/installed_map.hpp"
#include "support/test_engine.hpp"

#include <malloc.h>

using namespace quarne;

namespace {

constexpr std::int64_t Kilometer = 1'024'000;

double MedianMilliseconds(int rounds, const std::function<void()>& work) {
    std::vector<double> samples(rounds);
    // The vector has its full size from the start, so storing a sample never makes it grow between
    // rounds.
    for (auto& sample : samples)
        sample = bench::MillisecondsOf(work);
    return bench::Percentile(samples, 0.5);
}

/// Measured from asking to answer, which is longer than the facade's lock is held.
void MeasureChunkGrids() {
    tests::TestEngine engine;
    tests::InstallSampleMap(engine);
    auto& map = engine.Service<content::NativeInstalledMap>();
    if (std::string error; !map.TryMount("world-1", error))
        throw base::InvalidData(error);

    // Each round waits for its own task before the next begins, so requests never overlap. A few
    // slow rounds at the start do not move the median of 200.
    const auto measure = [&](auto startTask) {
        return MedianMilliseconds(200, [&] {
            auto task = startTask();
            engine.Tasks().WaitUntilIdle();
            task.Take();
        });
    };
    bench::ReportAtMost("map: 513 x 513 heights from cached tiles",
                        measure([&] { return map.SampleNormalizedHeightsAsync(513, 4096, 4096, 256, 256); }), 3, "ms");
    bench::ReportAtMost("map: 256 x 256 terrain classes from cached tiles",
                        measure([&] { return map.SampleTerrainClassesAsync(256, 4096, 4096, 256, 256); }), 3, "ms");
}

void MeasureVerification() {
    const tests::TemporaryFolder folder;
    // 32 << 20 is 33,554,432 bytes, enough for hashing to outweigh the fixed cost of opening a
    // file.
    const base::Bytes bytes(32 << 20, 7);
    const auto digest = base::Sha256::Of(bytes);
    base::WriteAtomically(folder / "file", bytes);

    const double bare = MedianMilliseconds(15, [&] { base::Sha256::Of(bytes); });
    const double verified = MedianMilliseconds(15, [&] {
        // A failed check throws, so a check that gives up early cannot be reported as a fast one.
        if (!content::NativeContentCore::FileMatches(folder / "file", std::ssize(bytes), digest))
            throw base::InvalidData("The file does not match its own digest.");
    });
    // With 20 ms bare and 25 ms verified this gives 80, which just meets the limit.
    bench::ReportAtLeast("content: verification speed against bare SHA-256", 100 * bare / verified, 80, "%");
}

struct WorldCost {
    double OpeningMilliseconds = 0;
    double HeapBytes = 0;
};

/// The memory is that of a package that has been crossed from corner to corner.
WorldCost CostOfWorld(std::int64_t edge) {
    auto source = tests::TinyMap();
    source.World.Edge = edge;
    // The partition edge stays the same for both worlds, so the larger one has 64 partitions along
    // its edge where the smaller has 8.
    source.World.PartitionEdge = Kilometer;
    source.ResolutionOf = [](const native::MapBounds&) { return native::TileResolution{64, 16, 1}; };
    const tests::TemporaryFolder folder;
    native::WriteMapPackage(folder.Path(), source);

    const double opening = MedianMilliseconds(300, [&] { content::NativeMapPackage::Open(folder.Path()); });
    // Read after the timed openings, whose packages are gone by then. The package opened next is
    // still alive when the return value is computed, so the difference includes it.
    const auto before = mallinfo2().uordblks;
    const auto package = content::NativeMapPackage::Open(folder.Path());
    // Steps along the diagonal and stops one kilometre short of the edge, so every position lies
    // inside the world: 8 calls for the small one, 64 for the large.
    for (std::int64_t along = 0; along < edge; along += Kilometer)
        package.PrefetchStreamingPolicy({along, along, 0, 0});
    return {opening, static_cast<double>(mallinfo2().uordblks - before)};
}

}  // namespace

int main() {
    MeasureChunkGrids();
    MeasureVerification();
    const auto small = CostOfWorld(8 * Kilometer);
    const auto large = CostOfWorld(64 * Kilometer);
    bench::ReportAtMost("map: opening a 64 km world against an 8 km one",
                        large.OpeningMilliseconds / small.OpeningMilliseconds, 2, "x");
    bench::ReportAtMost("map: memory of a 64 km world against an 8 km one", large.HeapBytes / small.HeapBytes, 2, "x");
}
