/*
 * Builds one line of text from the transport's session state, its statistics and its lifecycle
 * record. The two records are fetched once at the start, so the values taken from each belong to a
 * single reading. The state opens the line and every further pair is appended in a fixed order.
 */
#include "session/client/transport_diagnostics.hpp"

#include "base/format.hpp"
#include "session/native/native_udp_transport.hpp"

namespace quarne::session {

std::string DescribeTransport(const NativeUdpTransport& transport) {
    const auto stats = transport.GetStats();
    const auto lifecycle = transport.GetLifecycleState();
    // The four movement errors are joined by slashes into one value, for example 12/40/85/130, so
    // that they contain no space and stay a single pair.
    const auto errors =
        base::Format("{0}/{1}/{2}/{3}", stats.MovementErrorP50Millimeters, stats.MovementErrorP95Millimeters,
                     stats.MovementErrorP99Millimeters, stats.MovementErrorMaxMillimeters);

    std::string line = base::Format("state={0}", transport.SessionState());
    // The space goes before each pair, which is why the line must already hold the state and ends
    // without a trailing space. The parameter is generic since flags, numbers and the joined text
    // all pass through it.
    const auto add = [&](std::string_view key, const auto& value) { line += base::Format(" {0}={1}", key, value); };
    add("connected", stats.Connected);
    add("tx", stats.DatagramsSent);
    add("rx", stats.DatagramsReceived);
    add("reliable_inflight", stats.ReliableInflight);
    add("retransmits", stats.ReliableRetransmits);
    add("wrong_session", stats.RxWrongSession);
    add("rejected", stats.RxRejected);
    add("malformed", stats.MalformedDatagrams);
    add("srtt_us", stats.SrttMicros);
    add("rto_us", stats.RtoMicros);
    add("inputs", stats.LocalInputHistoryDepth);
    add("inv_pending", stats.InventoryPendingCount);
    add("soft_correct", stats.MovementSoftCorrections);
    add("hard_snaps", stats.MovementHardSnaps);
    add("move_overflow", stats.MovementInputHistoryOverflows);
    add("move_resync", stats.MovementResyncs);
    add("resync_done", stats.MovementResyncCompletions);
    add("commit_timeout", stats.MovementCommitTimeouts);
    add("replay_budget_exhausted", stats.MovementReplayBudgetExhaustions);
    add("resync_pending", stats.MovementResyncPending);
    add("stale_commit", stats.MovementStaleCommits);
    add("epoch_mismatch", stats.MovementEpochMismatches);
    add("replay_steps", stats.MovementReplaySteps);
    add("commit_age_ms", stats.MovementCommitAgeMillis);
    // The key spells out the order of the four joined numbers.
    add("error_mm[p50/p95/p99/max]", errors);
    add("inbound_age_ms", lifecycle.LastInboundAgeMillis);
    add("heartbeat_sent", lifecycle.HeartbeatsSent);
    add("probe_pending", lifecycle.ProbePending);
    add("probes_sent", lifecycle.ProbesSent);
    return line;
}

}  // namespace quarne::session
