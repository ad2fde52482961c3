/*
 * Reports the versions, datagram limit and schema checksum fixed when the library was built; none
 * of these calls needs a handle, so they work before a client exists.
 */
#include "native/api/boundary.hpp"
#include "protocol/protocol_constants.hpp"

using namespace quarne;

std::uint32_t zelto_net_abi_version() {
    return ZELTO_NET_ABI_VERSION;
}

std::uint16_t zelto_net_protocol_version() {
    return protocol::ProtocolVersion;
}

std::uint32_t zelto_net_max_datagram_bytes() {
    return protocol::MaxDatagramBytes;
}

std::int32_t zelto_net_schema_sha256(char* buffer, std::size_t capacity, std::size_t* length) {
    return native::Guarded([&] { return native::TextOut(protocol::SchemaSha256, buffer, capacity, length); });
}
