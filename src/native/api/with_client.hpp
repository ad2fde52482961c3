#pragma once

#include "base/format.hpp"
#include "native/api/handle_table.hpp"
#include "native/client/network_client.hpp"

namespace quarne::native {

/// Runs the body of an entry point on the handle's client, which remembers why it failed if it does.
template <class Body>
std::int32_t WithClient(std::uint64_t handle, Body&& body) noexcept {
    return Guarded([&] {
        const auto client = Handles<NetworkClient>().Get(handle);
        return Guarded([&] { return body(*client); }, &client->LastError());
    });
}

inline std::int32_t FoundIf(bool found) {
    return found ? ZELTO_NET_OK : ZELTO_NET_NOT_FOUND;
}

/// Raises `InvalidArgument` for a number that names no enumerator.
template <base::Enum E>
E EnumIn(std::underlying_type_t<E> number, std::string_view meaning) {
    if (!base::IsDefined(static_cast<E>(number)))
        throw base::InvalidArgument(meaning, base::Format("Unknown {0} {1}.", meaning, number));
    return static_cast<E>(number);
}

}  // namespace quarne::native
