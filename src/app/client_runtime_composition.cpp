/*
 * Creates the session runtime and the port bundle made from it on first need, and drops the bundle
 * before the runtime it came from.
 */
#include "app/client_runtime_composition.hpp"

#include "session/port_adapters.hpp"
#include "session/zelto_client_runtime.hpp"

namespace quarne::app {

void ClientRuntimeComposition::EnsureInstalled() {
    if (runtime && bundle)
        return;
    runtime = session::ZeltoClientRuntime::Ensure(engine);
    bundle = session::ClientRuntimePortFactory::Create(*runtime);
}

void ClientRuntimeComposition::Reset() {
    bundle.reset();
    runtime = {};
}

}  // namespace quarne::app
