/*
 * Watches a running session for failures and brings them to one common end. Poll looks for a
 * required update, a lost connection and an expired deadline, while the On methods receive
 * rejections and protocol faults from outside. Serious cases end in FailNetwork, which lets the
 * first failure win by means of the shared ConnectionFailureRaised flag. Where a sign-in is
 * abandoned, its report callback is fetched early and called last, after the events have been
 * raised.
 */
#include "session/runtime/failure_watch.hpp"

#include "base/type_name.hpp"

#include <algorithm>

namespace quarne::session {

void FailureWatch::Poll() {
    // The required update is polled before liveness: the first failure sets the flag, so the more
    // specific message wins if both are waiting.
    PollRequiredUpdate();
    PollLiveness();
    if (context.Deadline.TakeWaitLineTurn(context.Now()))
        PublishWaitLine();
    if (context.Deadline.HasExpired(context.Now()))
        Expire();
}

// The connection before a sign-in lives on during the name lookup, and what befalls it is no news of this one.
bool FailureWatch::IsWatchingZone() const {
    return signIn.IsInZone() && !context.ConnectionFailureRaised;
}

void FailureWatch::PollRequiredUpdate() {
    if (!IsWatchingZone())
        return;
    const auto event = context.Client().TryPollNativeClientEvent(EventMask(ClientEventKind::UpdateRequired));
    if (!event)
        return;
    FailNetwork(base::Format("Client update required before zone entry: mismatch={0}, required_content={1}, "
                             "required_world={2}, required_map_v={3}.",
                             DescribeFlags(static_cast<RevisionMismatch>(event->Flags)), event->SubjectId,
                             event->Value0, event->Value1),
                /*fatalToLogin=*/true);
}

void FailureWatch::PollLiveness() {
    if (!IsWatchingZone())
        return;
    const auto reason = context.Client().TryConsumeNetworkLifecycleFailure();
    if (!reason)
        return;
    FailNetwork(reason == LifecycleFailureReason::ZoneSilenceProbeTimeout
                    ? "Zone connection lost: native liveness probe timed out."
                    : base::Format("Native network lifecycle failure: {0}.", *reason),
                /*fatalToLogin=*/false);
}

void FailureWatch::PublishWaitLine() {
    const auto& request = *context.Deadline.Pending();
    // The wait line is written before expiry is checked, so the deadline may already have passed.
    // At 0.2 seconds over, the maximum prints 0.0s instead of a negative time.
    context.Publish("WAIT state={0} stage='{1}' request={2} remaining={3:0.0}s transport={4}", context.State(),
                    request.Stage, request.RequestId, std::max(request.ExpiresAt - context.Now(), 0.0), Diagnostics());
}

void FailureWatch::Expire() {
    // Read before anything else changes, so that the text describes the transport that timed out
    // and not that of a next candidate.
    const auto diagnostics = Diagnostics();
    // The deadline is cleared before the next candidate starts, so a deadline set by that attempt
    // is not wiped out.
    const auto request = *context.Deadline.Clear();
    if (request.FatalToLogin && signIn.TryStartNextCandidate("timeout during " + request.Stage))
        return;
    FailNetwork(base::Format("Network timeout during {0}. No accepted server response within the configured deadline."
                             "\nTransport: {1}",
                             request.Stage, diagnostics),
                request.FatalToLogin);
}

void FailureWatch::OnRejected(const ports::ZeltoRejection& rejection) {
    const auto request = context.Deadline.Complete(rejection.RequestId);
    // A rejection that matches no pending request, or one not fatal to the sign-in, leaves the
    // report empty; observers still get the event.
    const auto report = request && request->FatalToLogin ? signIn.Abandon() : nullptr;
    const auto message = base::Format("{0}: {1}", rejection.Kind, rejection.Code);
    context.Publish("Request rejected: {0}; request={1}", message, rejection.RequestId);
    context.Events.RequestRejected.Raise(rejection);
    if (report)
        report(message);
}

void FailureWatch::OnProtocolFault(const ZeltoProtocolFault& fault) {
    if (context.Deadline.IsFatalToLogin())
        return OnSignInStepFailed(fault);

    // Any other request keeps its deadline: the bad datagram may have been its reply.
    Announce(fault);
    if (!context.IsInWorld())
        return;
    try {
        world.RequestResync();
    } catch (const base::Error& error) {
        // A failed resync is published and goes no further, so it does not escape from the
        // handling of the fault.
        context.Publish("Replication resync failed: {0}", error.what());
    }
}

void FailureWatch::OnSignInStepFailed(const ZeltoProtocolFault& fault) {
    // The sign-in is ended before the fault is announced, so observers of the event no longer find
    // it running.
    const auto report = signIn.Abandon();
    Announce(fault);
    report(fault.Message);
}

void FailureWatch::OnActivationFailed(const ZeltoProtocolFault& fault) {
    Announce(fault);
    // An earlier failure may have set the flag, and FailNetwork would then return at once and
    // leave the half-built world standing. Lowering it forces the full reset.
    context.ConnectionFailureRaised = false;
    FailNetwork(fault.Message, /*fatalToLogin=*/true);
}

void FailureWatch::FailNetwork(const std::string& message, bool fatalToLogin) {
    // The flag is set before anything else happens, so a second failure raised by an observer
    // further down returns here.
    if (std::exchange(context.ConnectionFailureRaised, true))
        return;
    const auto report = fatalToLogin ? signIn.Abandon() : nullptr;
    // A failure that is not itself fatal can still hit while a sign-in step is pending, and the
    // sign-in is then stopped without a report. This must precede the clearing of the deadline,
    // which holds the answer.
    if (context.Deadline.IsFatalToLogin())
        signIn.Stop();
    context.Deadline.Clear();

    context.Publish("NETWORK ERROR: {0}", message);
    if (const auto* client = context.FindClient()) {
        // Diagnostics are an extra: if they raise, the world must still be reset and the failure
        // announced.
        try {
            context.Publish("Transport: {0}", client->GetTransportDiagnostics());
        } catch (const base::Error& error) {
            context.Publish("Transport diagnostics unavailable: {0}", error.what());
        }
    }
    // The world is reset first, so observers of ConnectionFailed do not meet its old contents.
    world.Reset();
    context.Events.ConnectionFailed.Raise(message);
    if (report)
        report(message);
}

void FailureWatch::Announce(const ZeltoProtocolFault& fault) {
    context.Publish("Protocol fault: {0}", fault.Message);
    context.Events.ProtocolFaulted.Raise(fault);
}

std::string FailureWatch::Diagnostics() const {
    // An error here becomes part of the text, so it cannot displace the timeout that is being
    // reported.
    try {
        return context.Client().GetTransportDiagnostics();
    } catch (const base::Error& error) {
        return "diagnostics unavailable: " + base::DescribeError(error);
    }
}

}  // namespace quarne::session
