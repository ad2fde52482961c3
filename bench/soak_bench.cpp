// Plays the whole client in real time over a bad link: 20 % of datagrams lost, a tenth doubled, and the rest delayed
// by differing amounts, so that they arrive out of order. QUARNE_SOAK_MINUTES sets how long; 30 by default.
//
// The player walks a square and comes back, over and over, so that what is measured is time on a bad link: memory
// that grows with new ground, as caches of the map fill, is the terrain bench's to measure, over 10 km.

#include "app/whole_client.hpp"
#include "base/clock.hpp"
#include "content/map/native_installed_map.hpp"
#include "support/figures.hpp"
#include "support/user_input.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

using namespace quarne;
using State = tests::WholeClient::State;

namespace {

double SoakMinutes() {
    const char* wanted = std::getenv("QUARNE_SOAK_MINUTES");
    return wanted ? std::max(1.0, std::atof(wanted)) : 30;
}

/// What the player does in each stretch of 12 s: walk, run, jump and stand, each stretch in the next direction of a
/// square.
void Steer(tests::TestEngine& engine, int second) {
    using engine::Key;
    struct Move {
        int Second;
        std::optional<Key> Key;  ///< None: the key of the stretch's direction.
        bool Down;
    };
    static constexpr Move Plan[] = {
        {0, {}, true},         {3, Key::LeftShift, true}, {7, Key::LeftShift, false},
        {8, Key::Space, true}, {9, Key::Space, false},    {10, {}, false},
    };
    static constexpr Key Square[] = {Key::W, Key::D, Key::S, Key::A};
    const Key way = Square[second / 12 % 4];
    for (const auto& move : Plan) {
        if (move.Second != second % 12)
            continue;
        const Key key = move.Key.value_or(way);
        move.Down ? tests::Hold(engine, key) : tests::Release(engine, key);
    }
}

std::uint32_t CachedMapTiles(tests::WholeClient& client) {
    const auto stats = client.Engine.Service<content::NativeInstalledMap>().TryGetCacheStats();
    return stats ? stats->HeightEntries : 0;
}

}  // namespace

int main() {
    const double minutes = SoakMinutes();
    tests::Servers servers;
    tests::WholeClient client(servers.ClientSettings());
    client.Start();
    client.CreateAccount("soak");
    client.EnterWorld();
    servers.Game->SetFaults({.Loss = 0.2,
                             .Duplicates = 0.1,
                             .Delay = std::chrono::milliseconds(40),
                             .Jitter = std::chrono::milliseconds(60)});

    const double start = base::MonotonicSeconds();
    const double end = start + minutes * 60;
    double residentAtOneSixth = 0;
    int framesOutOfTheWorld = 0;
    int lastSecond = -1;
    const auto framePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(tests::TestEngine::FrameSeconds));
    auto nextFrame = std::chrono::steady_clock::now();
    for (double now = start; now < end; now = base::MonotonicSeconds()) {
        const int second = static_cast<int>(now - start);
        if (second != lastSecond) {
            Steer(client.Engine, second);
            lastSecond = second;
            client.Engine.Log.Clear();  // The test engine keeps every line; the client itself does not.
            if (second % 30 == 0) {
                const auto at = client.Player().Position();
                std::fprintf(stderr,
                             "%d s at (%.0f, %.0f): %.1f MiB resident, %.1f MiB in use on the heap, %u map tiles\n",
                             second, at.x, at.z, bench::ResidentMebibytes(), bench::HeapInUseMebibytes(),
                             CachedMapTiles(client));
            }
        }
        if (residentAtOneSixth == 0 && now - start >= minutes * 10)
            residentAtOneSixth = bench::ResidentMebibytes();
        client.Engine.StepFrame();
        framesOutOfTheWorld += client.CurrentState() != State::InWorld;
        nextFrame = std::max(nextFrame + framePeriod, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }

    const auto named = [&](std::string_view figure) {
        return base::Format("soak: {0} min at 20 % loss, {1}", minutes, figure);
    };
    bench::ReportAtMost(named("frames out of the world"), framesOutOfTheWorld, 0, "");
    bench::ReportAtMost(named("memory gained after the first sixth"),
                        100 * (bench::ResidentMebibytes() - residentAtOneSixth) / residentAtOneSixth, 5, "%");
}
