/*
 * Checks four shared port pointers at construction and then holds a share in each. A missing port
 * ends the construction with an exception, so no partly filled bundle comes into being.
 */
#pragma once

#include "base/errors.hpp"
#include "ports/client_session_port.hpp"
#include "ports/developer_tools_port.hpp"
#include "ports/inventory_network_port.hpp"
#include "ports/world_lifecycle_port.hpp"

#include <memory>

namespace quarne::ports {

/// The four ports that the screens receive. None of them is null, and each stays usable after the session has ended.
struct ClientRuntimePortBundle {
    // The members are initialized in the order of their declaration, so if both `inventory` and
    // `world` are null, the exception names "inventory".
    ClientRuntimePortBundle(std::shared_ptr<IClientSessionPort> session,
                            std::shared_ptr<IInventoryNetworkPort> inventory,
                            std::shared_ptr<IWorldLifecyclePort> world, std::shared_ptr<IDeveloperToolsPort> developer)
        : Session(Required(std::move(session), "session")), Inventory(Required(std::move(inventory), "inventory")),
          World(Required(std::move(world), "world")), Developer(Required(std::move(developer), "developer")) {}

    std::shared_ptr<IClientSessionPort> Session;
    std::shared_ptr<IInventoryNetworkPort> Inventory;
    std::shared_ptr<IWorldLifecyclePort> World;
    std::shared_ptr<IDeveloperToolsPort> Developer;

private:
    // Static because it runs while the bundle is still being built. It passes the pointer through,
    // so the check fits into the initializer list.
    template <class Port>
    static std::shared_ptr<Port> Required(std::shared_ptr<Port> port, std::string_view name) {
        if (!port)
            throw base::InvalidArgument(name);
        return port;
    }
};

}  // namespace quarne::ports
