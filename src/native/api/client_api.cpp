// The client handle itself, its events and its revision gate.

#include "native/api/with_client.hpp"

using namespace quarne::native;

std::int32_t zelto_net_default_config(NativeConfig* config) {
    return Guarded([&] { Output(config) = DefaultConfig; });
}

std::int32_t zelto_net_create(std::uint64_t* handle) {
    return zelto_net_create_with_config(&DefaultConfig, handle);
}

std::int32_t zelto_net_create_with_config(const NativeConfig* config, std::uint64_t* handle) {
    return Guarded([&] {
        // The handle is zeroed before the configuration is looked at, so a failed call leaves 0.
        // That is never a real handle, since `NextHandle` starts at 1.
        auto& created = Output(handle);
        created = Handles<NetworkClient>().Add(std::make_shared<NetworkClient>(Required(config)));
    });
}

std::int32_t zelto_net_destroy(std::uint64_t handle) {
    // This drops the table's reference only. A call on another thread that already got the client
    // keeps it alive until it lets go. Destroying the same handle twice reports an invalid handle.
    return Guarded([&] { Handles<NetworkClient>().Remove(handle); });
}

std::int32_t zelto_net_last_error(std::uint64_t handle, char* buffer, std::size_t capacity, std::size_t* length) {
    // `Guarded` gets no message string here, so a failure of this call is told by its status
    // alone. The pointer from `Get` lives until `TextOut` has returned, which keeps the client's
    // text valid while it is copied.
    return Guarded(
        [&] { return TextOut(Handles<NetworkClient>().Get(handle)->LastError(), buffer, capacity, length); });
}

std::int32_t zelto_net_client_poll_event(std::uint64_t handle, NativeClientEvent* event) {
    return zelto_net_client_poll_event_matching(handle, EveryEvent, event);
}

std::int32_t zelto_net_client_poll_event_matching(std::uint64_t handle, std::uint64_t mask, NativeClientEvent* event) {
    return WithClient(handle, [&](NetworkClient& client) {
        // Checked before polling, so a null pointer fails before an event is taken that could not
        // be delivered.
        auto& output = Output(event);
        const auto polled = client.TryPollEvent(mask);
        output = polled.value_or(NativeClientEvent{});
        return polled ? ZELTO_NET_OK : ZELTO_NET_NO_DATA;
    });
}

std::int32_t zelto_net_set_content_revision_gate(std::uint64_t handle, std::uint64_t contentRevision,
                                                 const char* checksum, std::size_t checksumLength) {
    return WithClient(handle, [&](NetworkClient& client) {
        // The checksum goes first: a null pointer with a length above 0 raises in `TextIn` before
        // either field has changed.
        client.Gate().ContentChecksum = TextIn(checksum, checksumLength);
        client.Gate().ContentRevision = contentRevision;
    });
}

std::int32_t zelto_net_set_map_revision_gate(std::uint64_t handle, std::uint64_t worldRevision,
                                             const char* worldChecksum, std::size_t worldChecksumLength,
                                             std::uint16_t mapPackageVersion, const char* mapChecksum,
                                             std::size_t mapChecksumLength) {
    return WithClient(handle, [&](NetworkClient& client) {
        // Works on a copy, because the second checksum may raise after the first has been set. The
        // gate then stays as it was instead of mixing a new world with an old map. The copy also
        // carries over the content fields, which this call does not set.
        auto gate = client.Gate();
        gate.WorldRevision = worldRevision;
        gate.WorldChecksum = TextIn(worldChecksum, worldChecksumLength);
        gate.MapPackageVersion = mapPackageVersion;
        gate.MapChecksum = TextIn(mapChecksum, mapChecksumLength);
        client.Gate() = std::move(gate);
    });
}

std::int32_t zelto_net_get_revision_gate(std::uint64_t handle, NativeRevisionGateInfo* info) {
    return WithClient(handle, [&](NetworkClient& client) { Output(info) = client.Gate().Info(); });
}
