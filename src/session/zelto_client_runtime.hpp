#pragma once

#include "engine/scene/component.hpp"

#include <memory>

namespace quarne::session {

class ClientSession;

/// Runs the engine's one network session, ahead of every other component and across scene loads. The rest of the
/// client reaches it through the adapters of session/port_adapters.hpp.
class ZeltoClientRuntime : public engine::Component {
public:
    static constexpr int ExecutionOrder = -10000;

    ZeltoClientRuntime() : Component(ExecutionOrder) {}

    /// The living runtime, or a new one.
    static ZeltoClientRuntime& Ensure(engine::Engine& engine);

    bool IsInWorld() const;
    /// Raises `InvalidArgument` for "runtime" once it is destroyed.
    const std::shared_ptr<ClientSession>& Session() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Null only in a second runtime, which destroys itself.
    std::shared_ptr<ClientSession> session;
};

}  // namespace quarne::session
