/*
 * Joins one client's link, session, events and mirrored state. The link runs on its own thread and
 * can fail at any moment, so the calls that depend on the session first run `NoticeFailure`, which
 * turns a failed link into a session restart and one event. Polling hands datagrams to the caller
 * and lets the session follow them.
 */
#include "native/client/network_client.hpp"

#include "base/errors.hpp"
#include "base/text.hpp"

namespace quarne::native {

NetworkClient::NetworkClient(const NativeConfig& limits)
    : config(limits), transport(std::make_unique<LinkThread>(limits)) {
    if (limits.TxCapacity == 0 || limits.RxCapacity == 0 || limits.TxBurst == 0 || limits.RxBurst == 0)
        throw base::InvalidArgument("config", "A capacity or a burst is 0.");
}

void NetworkClient::Connect(std::string_view host, std::uint16_t port) {
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    if (base::IsBlank(host) || host.find('\0') != std::string_view::npos || port == 0)
        throw base::InvalidArgument("endpoint", "The endpoint needs a host and a port.");

    // The new link is fully built before it replaces the old one, so a throw here keeps the
    // earlier connection. It does not know the timing set earlier, hence the next line.
    transport = std::make_unique<LinkThread>(config, std::string(host), port);
    transport->Link()->Configure(lifecycle);
    ++connectionCount;
    failureNoticed = false;
    // This also resets the push and drop counters. `failureCount` is left alone, so failure
    // numbers keep rising across connections.
    events = {};
    movement.ResetStatistics();
    session.Restart();
}

bool NetworkClient::Queue(const Message& message) {
    if (State() == ZELTO_NET_STATE_CREATED)
        throw base::InvalidOperation("The transport is not connected.");
    if (!transport->Link()->Queue(message, Now()))
        return false;
    // The session hears of a message only after the link has accepted it.
    transport->Wake();
    session.NoteQueued(message.Kind);
    return true;
}

Arrival NetworkClient::Poll() {
    auto arrival = transport->Link()->Take();
    // What a zone said before it was given up is still handed on, but no longer says where the session stands.
    NoticeFailure();
    if (failureNoticed)
        return arrival;

    session.NotePolled(arrival);
    if (arrival.Header.Kind == MessageKind::ZoneAccepted) {
        // A zone message that cannot be decoded is skipped here but still returned to the caller.
        if (const auto zone = TryDecode<protocol::ZoneAccepted>(arrival.Payload()))
            EnterZone(*zone);
    }
    return arrival;
}

void NetworkClient::EnterZone(const protocol::ZoneAccepted& zone) {
    entities.SetTickRate(zone.AuthoritativeTickHz);
    if (const auto updateRequired = gate.Check(zone))
        events.Push(*updateRequired);
}

std::optional<NativeClientEvent> NetworkClient::TryPollEvent(std::uint64_t mask) {
    // The disconnect event is not an entity event, so a mask of entity events alone can skip the
    // check.
    if ((mask & ~EntityEvents) != 0)
        NoticeFailure();
    return events.TryTake(mask);
}

// Acts only when the link changes from working to failed. Seeing working, failed, failed, working,
// failed gives two events, numbered 1 and 2.
void NetworkClient::NoticeFailure() {
    const bool failed = transport->Link()->HasFailed();
    if (failed && !failureNoticed) {
        session.Restart();
        events.Push({.EventKind = ZELTO_NET_EVENT_DISCONNECTED,
                     .Flags = ZELTO_NET_FAILURE_ZONE_SILENCE_PROBE_TIMEOUT,
                     .Value0 = ++failureCount});
    }
    failureNoticed = failed;
}

void NetworkClient::ConfigureLifecycle(const NativeLifecycleConfig& timing) {
    if (timing.HeartbeatIntervalMillis == 0 || timing.SilenceTimeoutMillis == 0 || timing.ProbeGraceMillis == 0)
        throw base::InvalidArgument("config", "A lifecycle interval is 0.");
    lifecycle = timing;
    transport->Link()->Configure(timing);
    transport->Wake();
}

std::uint32_t NetworkClient::State() {
    NoticeFailure();
    return session.Current();
}

NativeLifecycleState NetworkClient::Lifecycle() {
    // The link's state is read before the failure is noticed; the other way round, a failure
    // between the two calls would carry the previous generation.
    auto state = transport->Link()->Lifecycle(Now());
    NoticeFailure();
    // The caller reports each generation once and remembers it across connections, so none may come twice.
    if (state.FailureReason != ZELTO_NET_FAILURE_NONE)
        state.FailureGeneration = failureCount;
    return state;
}

NativeStats NetworkClient::Statistics() {
    NoticeFailure();
    auto stats = transport->Link()->Statistics();
    stats.Generation = connectionCount;
    stats.Connected = transport->HasSocket();
    events.Report(stats);
    entities.Report(stats);
    inventory.Report(stats);
    movement.Report(stats, Now());
    return stats;
}

}  // namespace quarne::native
