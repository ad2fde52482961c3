/*
 * Passes a zone's environment from the hub that publishes it to the components that hold it,
 * swapping shared pointers and putting an empty state where none is given.
 */
#include "terrain/environment/zone_environment_runtime.hpp"

namespace quarne::terrain {
namespace {

std::shared_ptr<ZoneEnvironmentState> OrEmpty(std::shared_ptr<ZoneEnvironmentState> state) {
    return state ? std::move(state) : std::make_shared<ZoneEnvironmentState>();
}

}  // namespace

void ZoneEnvironmentHub::Publish(std::shared_ptr<ZoneEnvironmentState> state) {
    current = OrEmpty(std::move(state));
    Published.Raise(current);
}

void ZoneEnvironmentRuntime::SetState(std::shared_ptr<ZoneEnvironmentState> state) {
    held = OrEmpty(std::move(state));
}

void ZoneEnvironmentRuntime::OnEnable() {
    auto& hub = Service<ZoneEnvironmentHub>();
    following = hub.Published.Subscribe([this](const auto& state) { SetState(state); });
    // Catches up with what was published before this component was enabled.
    SetState(hub.Current());
}

}  // namespace quarne::terrain
