#pragma once

#include "base/uuid.hpp"
#include "native/transport/connection.hpp"

namespace quarne::native {

inline constexpr NativeLifecycleConfig DefaultLifecycle{
    .HeartbeatIntervalMillis = 1'000, .SilenceTimeoutMillis = 5'000, .ProbeGraceMillis = 3'000};

/// Keeps a zone session alive with heartbeats, probes a zone that has gone silent, and in the end gives it up.
class Liveness {
public:
    void Configure(const NativeLifecycleConfig& timing) { config = timing; }
    void Start(const base::Uuid& zoneSessionId, Time now);
    /// Queues what is due on the connection.
    void Update(Connection& connection, Time now);
    Time NextDeadline(const Connection& connection) const;

    bool HasFailed() const { return failed; }
    /// The generation of a failure is left to the caller.
    NativeLifecycleState State(const Connection& connection, Time now) const;

private:
    void Probe(Connection& connection, Time now);
    Time SilenceEndsAt(const Connection& connection) const;
    /// The top bit keeps these apart from the caller's request ids.
    std::uint64_t NextRequestId() { return std::uint64_t{1} << 63 | ++requestCount; }

    NativeLifecycleConfig config = DefaultLifecycle;
    std::optional<base::Uuid> session;
    std::uint64_t requestCount = 0;
    Time lastHeartbeatAt{};
    std::uint64_t heartbeatsSent = 0;

    std::uint64_t probeRequestId = 0;  ///< 0 while the zone is heard.
    Time nextProbeAt{};
    Time giveUpAt{};
    std::uint64_t probesSent = 0;
    bool failed = false;
};

}  // namespace quarne::native
