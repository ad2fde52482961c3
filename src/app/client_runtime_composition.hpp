#pragma once

#include "engine/scene/handle.hpp"
#include "ports/client_runtime_port_bundle.hpp"

#include <optional>

namespace quarne::engine {
class Engine;
}

namespace quarne::session {
class ZeltoClientRuntime;
}

namespace quarne::app {

/// Service: the session runtime and the ports through which everything else sees it.
class ClientRuntimeComposition {
public:
    explicit ClientRuntimeComposition(engine::Engine& owner) : engine(owner) {}

    void EnsureInstalled();
    void Reset();

    // Both need `EnsureInstalled` first.
    session::ZeltoClientRuntime& Runtime() const { return *runtime; }
    const ports::ClientRuntimePortBundle& Ports() const { return bundle.value(); }

private:
    engine::Engine& engine;
    engine::Handle<session::ZeltoClientRuntime> runtime;
    std::optional<ports::ClientRuntimePortBundle> bundle;
};

}  // namespace quarne::app
