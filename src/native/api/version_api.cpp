#include "native/api/boundary.hpp"

std::uint32_t zelto_net_abi_version() {
    return ZELTO_NET_ABI_VERSION;
}
