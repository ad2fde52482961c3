#include "base/clock.hpp"
#include "player/movement/field_trial.hpp"
#include "sandbox/map_ground.hpp"
#include "session/signed_in_client.hpp"
#include "support/figures.hpp"

#include <future>
#include <thread>

// The real library and the sandbox over a poor link, in real time. The frame rates run side by side.
namespace quarne {
namespace {

constexpr double RoamSeconds = 120;
constexpr double ProbeSeconds = 11;
/// Four moving phases, each judged by the own path, the server's path and the server's velocity.
constexpr int ProbeResults = 12;

/// Notes the allocations made so far when its turn in the update pass comes.
struct AllocationMark : engine::Component {
    explicit AllocationMark(int order) : Component(order) {}
    void OnUpdate() override { Count = bench::AllocationCount(); }

    std::uint64_t Count = 0;
};

/// Tells what the session and the library allocate to send a command from what the player's components do.
struct MeteredPort : session::ZeltoLocalPlayerNetworkAdapter {
    using ZeltoLocalPlayerNetworkAdapter::ZeltoLocalPlayerNetworkAdapter;

    void Move(std::int8_t forward, std::int8_t strafe, float yawRadians, bool run, bool jump) override {
        const auto before = bench::AllocationCount();
        ZeltoLocalPlayerNetworkAdapter::Move(forward, strafe, yawRadians, run, jump);
        Allocations += bench::AllocationCount() - before;
    }

    std::uint64_t Allocations = 0;
};

struct Outcome {
    tests::TrialFigures Figures;
    /// The worst that the library reported; it remembers about a minute.
    double ErrorP95Millimeters = 0;
    int ProbeResultsOk = 0;
    std::uint64_t SteadyAllocations = 0;
};

class Run {
public:
    explicit Run(int framesPerSecond)
        : trial(client.Engine, port, client.Ports.World, framesPerSecond,
                [this](double seconds) { StepInRealTime(seconds); }) {}

    Outcome Play() {
        client.Ports.Developer->RequestDeveloperTeleport(tests::SampleHills.x, 0, tests::SampleHills.y);
        trial.Play(2);

        Outcome outcome;
        trial.Roam(RoamSeconds, 1,
                   [&] { outcome.ErrorP95Millimeters = std::max(outcome.ErrorP95Millimeters, ErrorP95()); });
        outcome.Figures = trial.Figures;
        outcome.SteadyAllocations = CountSteadyAllocations();

        trial.Bridge.StartAutomatedMovementTest();
        trial.Play(ProbeSeconds);
        outcome.ProbeResultsOk = tests::CountProbeVerdicts(trial.Bridge.LastMovementTestPath(), "OK");
        return outcome;
    }

private:
    void StepInRealTime(double seconds) {
        frameDueAt += seconds;
        std::this_thread::sleep_for(std::chrono::duration<double>(frameDueAt - base::MonotonicSeconds()));
        client.Engine.StepFrame(seconds);
    }

    double ErrorP95() const {
        constexpr std::string_view Key = "error_mm[p50/p95/p99/max]=";
        const auto line = client.Ports.Developer->TransportDiagnostics();
        return base::TryParseNumber(base::Split(line.substr(line.find(Key) + Key.size()), '/').at(1)).value();
    }

    /// From the input source to the animator driver, over three seconds of walking in a circle.
    std::uint64_t CountSteadyAllocations() {
        const auto& before = trial.Player.Add<AllocationMark>(player::ExecutionOrder::InputRouter);
        const auto& after = trial.Player.Add<AllocationMark>(player::ExecutionOrder::AnimatorDriver + 1);
        std::uint64_t count = 0;
        trial.SetKey(engine::Key::W, true);
        trial.Play(1);
        port->Allocations = 0;
        trial.Play(3, [&] {
            trial.Turn(2);
            count += after.Count - before.Count - std::exchange(port->Allocations, 0);
        });
        trial.Rest();
        return count;
    }

    tests::SignedInClient client{tests::StartSandbox(
        {.Faults = tests::PoorLink, .Land = std::make_shared<sandbox::MapGround>(tests::SampleMapFolder())})};
    std::shared_ptr<MeteredPort> port = std::make_shared<MeteredPort>(client.Runtime);
    double frameDueAt = base::MonotonicSeconds();
    tests::FieldTrial trial;
};

void Report(int framesPerSecond, const Outcome& outcome) {
    constexpr float Centimeters = 100;
    const auto named = [&](std::string_view figure) {
        return base::Format("movement, {0} fps: {1}", framesPerSecond, figure);
    };
    const auto& figures = outcome.Figures;
    bench::ReportAtMost(named("hard corrections"), figures.HardCorrections, 0, "");
    bench::ReportAtMost(named("error, 95th percentile"), outcome.ErrorP95Millimeters / 10, 30, "cm");
    bench::ReportAtLeast(named(base::Format("lowest of {0} jumps", figures.Jumps)), figures.LowestJump * Centimeters,
                         119, "cm");
    bench::ReportAtMost(named("gap 1 s after stopping"), figures.WidestGapAtRest * Centimeters, 5, "cm");
    bench::ReportAtMost(named("creep while standing"), figures.LongestCreepAtRest * Centimeters, 0, "cm");
    bench::ReportAtLeast(named("probe results that are OK"), outcome.ProbeResultsOk, ProbeResults, "");
    bench::ReportAtMost(named("allocations in steady frames, sending aside"),
                        static_cast<double>(outcome.SteadyAllocations), 0, "");
}

}  // namespace
}  // namespace quarne

int main() {
    std::map<int, std::future<quarne::Outcome>> runs;
    for (const int framesPerSecond : {30, 60, 144})
        runs[framesPerSecond] = std::async(std::launch::async, [=] { return quarne::Run(framesPerSecond).Play(); });
    for (auto& [framesPerSecond, run] : runs)
        quarne::Report(framesPerSecond, run.get());
}
