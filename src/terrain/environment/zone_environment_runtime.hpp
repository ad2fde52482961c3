#pragma once

#include "engine/scene/component.hpp"
#include "terrain/environment/zone_environment_state.hpp"

namespace quarne::terrain {

/// Service: where a zone's environment is published. No state, here and below, means an empty one.
class ZoneEnvironmentHub {
public:
    const std::shared_ptr<ZoneEnvironmentState>& Current() const { return current; }
    void Publish(std::shared_ptr<ZoneEnvironmentState> state);

    base::Signal<std::shared_ptr<ZoneEnvironmentState>> Published;

private:
    std::shared_ptr<ZoneEnvironmentState> current = std::make_shared<ZoneEnvironmentState>();
};

/// Holds the environment of the loaded world. While enabled it takes whatever the hub publishes.
class ZoneEnvironmentRuntime final : public engine::Component {
public:
    ZoneEnvironmentState& State() const { return *held; }
    void SetState(std::shared_ptr<ZoneEnvironmentState> state);

private:
    void OnEnable() override;
    void OnDisable() override { following.Reset(); }

    std::shared_ptr<ZoneEnvironmentState> held = std::make_shared<ZoneEnvironmentState>();
    base::Subscription following;
};

}  // namespace quarne::terrain
