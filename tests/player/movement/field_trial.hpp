#pragma once

#include "base/text.hpp"
#include "engine/assets/component_registry.hpp"
#include "engine/assets/object_template.hpp"
#include "engine/input/input.hpp"
#include "engine/landscape/height_field.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "native/map/map_samplers.hpp"
#include "player/components.hpp"
#include "player/input/desktop_input_context_state.hpp"
#include "player/input/look_rates.hpp"
#include "player/movement/local_player_input_bridge.hpp"
#include "sandbox/faulty_link.hpp"
#include "session/units.hpp"
#include "support/installed_map.hpp"
#include "support/test_engine.hpp"

#include <random>
#include <set>

namespace quarne::tests {

/// Terrain colliders over the sample map, with heights as far apart as the game's.
class SampleGround {
public:
    /// Makes the tiles near that point that are still missing.
    void Cover(TestEngine& game, engine::Vec3 point) {
        for (const float east : {-Margin, Margin}) {
            for (const float north : {-Margin, Margin}) {
                const engine::Int2 tile = glm::floor(engine::Vec2(point.x + east, point.z + north) / float{TileMeters});
                if (tiles.emplace(tile.x, tile.y).second)
                    MakeTile(game, tile * TileMeters);
            }
        }
    }

private:
    static constexpr int TileMeters = 64;
    static constexpr int Samples = 129;
    static constexpr int StepMillimeters = TileMeters * 1'000 / (Samples - 1);
    static constexpr float Margin = 4;

    void MakeTile(TestEngine& game, engine::Int2 corner) const {
        std::vector<std::int32_t> heights(std::size_t{Samples} * Samples);
        native::SampleHeights(map,
                              {.OriginXMillimeters = corner.x * 1'000LL,
                               .OriginZMillimeters = corner.y * 1'000LL,
                               .StepXMillimeters = StepMillimeters,
                               .StepZMillimeters = StepMillimeters,
                               .Width = Samples,
                               .Height = Samples},
                              heights);
        const auto lowest = static_cast<float>(map.World().MinY);
        const auto range = static_cast<float>(map.World().MaxY) - lowest;
        std::vector<float> shares;
        for (const auto height : heights)
            shares.push_back((static_cast<float>(height) - lowest) / range);

        auto& tile = game.Create("Tile");
        tile.SetPosition({corner.x, lowest / 1'000, corner.y});
        tile.Add<engine::TerrainCollider>().SetHeights(std::make_shared<engine::HeightField>(
            Samples, std::move(shares), engine::Vec3(TileMeters, range / 1'000, TileMeters)));
    }

    native::MapPackage map{SampleMapFolder()};
    std::set<std::pair<int, int>> tiles;
};

/// X and Z of a place on the sample map with slopes of up to 30 degrees around it.
inline constexpr engine::Vec2 SampleHills{4590, 4040};

/// A round trip of 100 ms, on which one datagram in twenty is lost each way.
inline const sandbox::LinkFaults PoorLink{.Loss = 0.05, .Delay = std::chrono::milliseconds(50)};

/// Lengths are in metres.
struct TrialFigures {
    int HardCorrections = 0;
    int Jumps = 0;
    float LowestJump = std::numeric_limits<float>::infinity();
    /// Between client and server, one second after the controls were let go.
    float WidestGapAtRest = 0;
    /// How far the body moved in the half second after that.
    float LongestCreepAtRest = 0;
};

/// How many results of the four moving phases have that verdict in a probe's report.
inline int CountProbeVerdicts(const base::Path& report, std::string_view verdict) {
    return static_cast<int>(std::ranges::count_if(base::Split(base::ReadText(report), '\n'), [&](const auto& line) {
        return line.find(base::Format("verdict={0}", verdict)) != std::string::npos;
    }));
}

/// The game's local player on the sample map, played through keys and mouse.
class FieldTrial {
public:
    /// `stepFrame` runs one frame of the given length.
    FieldTrial(TestEngine& engine, std::shared_ptr<ports::ILocalPlayerNetworkPort> port,
               std::shared_ptr<ports::IWorldLifecyclePort> world, int framesPerSecond,
               std::function<void(double)> stepFrame)
        : Player(MakePlayer(engine)), game(engine), frameSeconds(1.0 / framesPerSecond), step(std::move(stepFrame)) {
        game.Service<player::DesktopInputContextState>().SetWorldState(std::move(world));
        commits = port->OwnerMovementCommitted().Subscribe([this](const auto& commit) { LastCommit = commit; });
        Bridge.Configure(std::move(port), &Player);
    }

    void CoverGround() { ground.Cover(game, Player.Position()); }

    void Frame() {
        if (HasGround)
            CoverGround();
        step(frameSeconds);
    }

    /// Calls `watch` after each frame.
    void Play(double seconds, const std::function<void()>& watch = [] {}) {
        for (const double end = game.Time().UnscaledNow + seconds; game.Time().UnscaledNow < end; watch())
            Frame();
    }

    void SetKey(engine::Key key, bool down) { game.Service<engine::Input>().Push(engine::KeyEvent{key, down}); }

    void Turn(float degrees) {
        game.Service<engine::Input>().Push(engine::MouseMoveEvent{.Delta = {degrees / player::LookDegreesPerPixel, 0}});
    }

    float GapToServer() const {
        return glm::distance(Player.Position(), session::ReplicationSpace::DecodePosition(LastCommit));
    }

    /// Walks, runs, turns and jumps at random, with a rest after every few changes.
    void Roam(double seconds, std::uint32_t seed, const std::function<void()>& atEachRest = [] {}) {
        constexpr int StretchesBetweenRests = 8;
        std::mt19937 random(seed);
        const int snapsBefore = snaps.Count;
        for (const double end = game.Time().UnscaledNow + seconds; game.Time().UnscaledNow < end; atEachRest()) {
            for (int stretch = 0; stretch < StretchesBetweenRests; ++stretch)
                PlayStretch(random);
            Rest();
        }
        Figures.HardCorrections += snaps.Count - snapsBefore;
    }

    void Rest() {
        for (const auto key : {engine::Key::W, engine::Key::A, engine::Key::S, engine::Key::D, engine::Key::LeftShift})
            SetKey(key, false);
        Play(1);
        Figures.WidestGapAtRest = std::max(Figures.WidestGapAtRest, GapToServer());
        Play(0.5, [&, restedAt = Player.Position()] {
            Figures.LongestCreepAtRest =
                std::max(Figures.LongestCreepAtRest, glm::distance(restedAt, Player.Position()));
        });
    }

    /// Gives the height that it reached.
    float Jump() {
        const float start = Player.Position().y;
        float highest = start;
        SetKey(engine::Key::Space, true);
        SetKey(engine::Key::Space, false);
        Play(0.5, [&] { highest = std::max(highest, Player.Position().y); });
        return highest - start;
    }

    engine::SceneObject& Player;
    player::LocalPlayerInputBridge& Bridge = Player.GetOrAdd<player::LocalPlayerInputBridge>();
    protocol::OwnerMovementCommitted LastCommit;
    TrialFigures Figures;
    /// While false no new terrain is made, as when streaming lags behind a teleport.
    bool HasGround = true;

private:
    struct SnapCounter : engine::Component, player::IPlayerPresentationDiscontinuityHandler {
        int Count = 0;
        void OnPresentationDiscontinuity(float) override { ++Count; }
    };

    static engine::SceneObject& MakePlayer(TestEngine& engine) {
        player::RegisterComponents(engine.Service<engine::ComponentRegistry>());
        return engine.Service<engine::Assets>()
            .Require<engine::ObjectTemplate>("Quarne/Player/LocalPlayer")
            ->Instantiate(engine);
    }

    void PlayStretch(std::mt19937& random) {
        const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
        const auto chance = [&](float share) { return between(0, 1) < share; };

        SetKey(engine::Key::W, chance(0.8f));
        for (const auto key : {engine::Key::A, engine::Key::S, engine::Key::D})
            SetKey(key, chance(0.2f));
        SetKey(engine::Key::LeftShift, chance(0.6f));
        const float degreesPerSecond = chance(0.5f) ? between(-180, 180) : 0;
        Play(between(0.2f, 1.5f), [&] { Turn(degreesPerSecond * static_cast<float>(frameSeconds)); });

        if (chance(0.35f) && Player.Get<player::IPlayerMotionSource>()->ReadMotionSnapshot().Grounded) {
            ++Figures.Jumps;
            Figures.LowestJump = std::min(Figures.LowestJump, Jump());
        }
    }

    TestEngine& game;
    double frameSeconds;
    std::function<void(double)> step;
    SampleGround ground;
    base::Subscription commits;
    SnapCounter& snaps = Player.Add<SnapCounter>();
};

}  // namespace quarne::tests
