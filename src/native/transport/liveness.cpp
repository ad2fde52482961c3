/*
 * Judges by the connection's LastHeardAt whether a zone session is still alive. Start arms it, and
 * Update, due again by the time NextDeadline names, queues heartbeats and, once silence has lasted
 * too long, pings. A nonzero probeRequestId marks the probing stage; hearing from the zone ends
 * that stage, and outlasting the grace ends the session.
 */
#include "native/transport/liveness.hpp"

#include "protocol/records/zone.hpp"

namespace quarne::native {
namespace {

using Millis = std::chrono::milliseconds;

constexpr Millis ProbeInterval{500};
constexpr Route HeartbeatRoute{DeliveryClass::UnreliableSequenced, TransportChannel::SessionControl};
constexpr Route ProbeRoute{DeliveryClass::Unreliable, TransportChannel::TransportControl};

}  // namespace

void Liveness::Start(const base::Uuid& zoneSessionId, Time now) {
    session = zoneSessionId;
    lastHeartbeatAt = now;
    failed = false;
}

void Liveness::Update(Connection& connection, Time now) {
    if (!session)
        return;
    // Being heard again drops the probe, so a later silence gets a new id and a full grace.
    if (now < SilenceEndsAt(connection))
        probeRequestId = 0;
    else
        Probe(connection, now);

    // Probe may just have reset the session, hence the second check. The next heartbeat counts
    // from now, so a late call sends one rather than making up for those missed.
    if (session && now >= lastHeartbeatAt + Millis(config.HeartbeatIntervalMillis)) {
        lastHeartbeatAt = now;
        heartbeatsSent +=
            connection.Queue(MessageOf(protocol::ZoneHeartbeat{*session}, HeartbeatRoute, NextRequestId()));
    }
}

void Liveness::Probe(Connection& connection, Time now) {
    // The grace runs from the first probe, so a machine that wakes from sleep asks before it gives up.
    if (probeRequestId == 0) {
        probeRequestId = NextRequestId();
        nextProbeAt = now;
        giveUpAt = now + Millis(config.ProbeGraceMillis);
    }
    // Tested before the next ping is. With the default grace of 3000 ms and punctual calls, pings
    // go out at 0, 500 and so on to 2500 ms, six in all, and 3000 ms gives up.
    if (now >= giveUpAt) {
        session.reset();
        probeRequestId = 0;
        failed = true;
        connection.GiveUp();
        connection.SetEpoch(0);  // Whatever that session still sends is no longer ours.
    } else if (now >= nextProbeAt) {
        nextProbeAt = now + ProbeInterval;
        probesSent += connection.Queue(MessageOf(protocol::Ping{probeRequestId}, ProbeRoute, probeRequestId));
    }
}

Time Liveness::SilenceEndsAt(const Connection& connection) const {
    return connection.LastHeardAt() + Millis(config.SilenceTimeoutMillis);
}

Time Liveness::NextDeadline(const Connection& connection) const {
    if (!session)
        return Never;
    const auto probeAt = probeRequestId == 0 ? SilenceEndsAt(connection) : std::min(nextProbeAt, giveUpAt);
    return std::min<Time>(probeAt, lastHeartbeatAt + Millis(config.HeartbeatIntervalMillis));
}

NativeLifecycleState Liveness::State(const Connection& connection, Time now) const {
    // A LastHeardAt of zero means never heard, which would otherwise show as a huge age.
    const bool everHeard = connection.LastHeardAt() != Time();
    return {
        .LastInboundAgeMillis = everHeard ? Gauge(WholeMillis(now - connection.LastHeardAt())) : 0,
        .NextHeartbeatInMillis =
            session ? Gauge(config.HeartbeatIntervalMillis - WholeMillis(now - lastHeartbeatAt)) : 0,
        .ProbeRequestId = probeRequestId,
        .HeartbeatsSent = heartbeatsSent,
        .ProbesSent = probesSent,
        .FailureReason = Gauge(failed ? ZELTO_NET_FAILURE_ZONE_SILENCE_PROBE_TIMEOUT : ZELTO_NET_FAILURE_NONE),
        .ProbePending = probeRequestId != 0,
    };
}

}  // namespace quarne::native
