/*
 * Builds the four port adapters over one runtime and hands them out as a bundle of shared
 * pointers.
 */
#include "session/port_adapters.hpp"

#include "session/adapters/zelto_client_session_adapter.hpp"
#include "session/adapters/zelto_developer_tools_adapter.hpp"
#include "session/adapters/zelto_inventory_network_adapter.hpp"
#include "session/adapters/zelto_world_lifecycle_adapter.hpp"

namespace quarne::session::ClientRuntimePortFactory {

ports::ClientRuntimePortBundle Create(const ZeltoClientRuntime& runtime) {
    // The adapters are matched to the bundle by position, so their order here must follow the
    // order in its declaration.
    return {
        std::make_shared<ZeltoClientSessionAdapter>(runtime), std::make_shared<ZeltoInventoryNetworkAdapter>(runtime),
        std::make_shared<ZeltoWorldLifecycleAdapter>(runtime), std::make_shared<ZeltoDeveloperToolsAdapter>(runtime)};
}

}  // namespace quarne::session::ClientRuntimePortFactory
