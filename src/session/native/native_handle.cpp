#include "session/native/native_handle.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "protocol/protocol_constants.hpp"
#include "session/native/native_library.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace quarne::session {
namespace {

constexpr std::size_t MaxErrorBytes = 1024;

}  // namespace

NativeContract NativeContract::OfInstalledLibrary() {
    return {
        .AbiVersion = [] { return ZELTO_NET(zelto_net_abi_version)(); },
        .ProtocolVersion = [] { return ZELTO_NET(zelto_net_protocol_version)(); },
        .MaxDatagramBytes = [] { return ZELTO_NET(zelto_net_max_datagram_bytes)(); },
        .SchemaSha256 = [](auto... arguments) { return ZELTO_NET(zelto_net_schema_sha256)(arguments...); },
    };
}

void NativeContract::Require() const {
    if (AbiVersion() != ExpectedAbiVersion)
        throw base::InvalidOperation("Unsupported zelto_network ABI version.");
    if (ProtocolVersion() != protocol::ProtocolVersion)
        throw base::InvalidOperation("Native/client protocol version mismatch.");
    if (MaxDatagramBytes() != protocol::MaxDatagramBytes)
        throw base::InvalidOperation("Native/client MTU contract mismatch.");

    std::array<char, protocol::SchemaSha256.size()> digest{};
    std::size_t length = 0;
    if (const auto status = SchemaSha256(digest.data(), digest.size(), &length); status != ZELTO_NET_OK)
        throw base::InvalidOperation(base::Format("Native schema fingerprint unavailable (status={0}).", status));
    if (length != digest.size() || !base::EqualsIgnoreCase({digest.data(), length}, protocol::SchemaSha256))
        throw base::InvalidOperation("Native/client schema fingerprint mismatch.");
}

NativeHandle::NativeHandle(const std::optional<NativeConfig>& config) {
    NativeContract::OfInstalledLibrary().Require();
    Check(config ? ZELTO_NET(zelto_net_create_with_config)(&*config, &handle) : ZELTO_NET(zelto_net_create)(&handle));
    if (handle == 0) {
        throw base::InvalidOperation(base::Format("{0} returned an invalid handle.",
                                                  config ? "zelto_net_create_with_config" : "zelto_net_create"));
    }
}

void NativeHandle::Dispose() {
    if (handle != 0)
        ZELTO_NET(zelto_net_destroy)(std::exchange(handle, 0));
}

std::uint64_t NativeHandle::Get() const {
    if (handle == 0)
        throw base::ObjectDisposed("NativeUdpTransport");
    return handle;
}

std::string NativeHandle::GetLastError() const {
    if (handle == 0)
        return "native handle is unavailable";
    std::array<char, MaxErrorBytes> text{};
    std::size_t length = 0;
    const auto status = ZELTO_NET(zelto_net_last_error)(handle, text.data(), text.size(), &length);
    if (status == ZELTO_NET_OK)
        return base::ReplaceInvalidUtf8({text.data(), std::min(length, text.size())});
    if (status == ZELTO_NET_BUFFER_TOO_SMALL)
        return "native error message exceeded the managed buffer";
    return base::Format("unable to read native error (status={0})", status);
}

void NativeHandle::Check(std::int32_t status) const {
    if (status != ZELTO_NET_OK && status != ZELTO_NET_DROPPED)
        throw base::InvalidOperation(base::Format("zelto_network status={0}: {1}", status, GetLastError()));
}

}  // namespace quarne::session
