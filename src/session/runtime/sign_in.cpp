/*
 * Drives a sign-in as a chain of steps in which a reply starts the next request. `Start` begins
 * the host lookup, whose result goes to `StartPlan`; candidates are then tried in turn until the
 * credentials are sent, and the replies lead through login and the zone to the character list. The
 * request, the endpoint plan and the shared deadline carry the state between steps. `Stop` ends
 * the chain but keeps the request, `Abandon` also takes out the caller's callbacks, and `Reset`
 * forgets the zone's content as well.
 */
#include "session/runtime/sign_in.hpp"

#include "base/text.hpp"
#include "base/type_name.hpp"
#include "engine/scene/engine.hpp"
#include "session/native_revision_gate_configurator.hpp"

#include <algorithm>
#include <chrono>

namespace quarne::session {
namespace {

/// How long one endpoint may take while another remains to be tried.
constexpr double AuthFallbackAttemptTimeoutSeconds = 3;

/// The present time in units of 100 ns since the start of year 1.
std::uint64_t NewClientNonce() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The system clock counts from 1970, so this day lies before its epoch and subtracting it adds
    // the years between. One second is 10,000,000 ticks.
    constexpr sys_days FirstDay = year(1) / January / 1;
    return static_cast<std::uint64_t>((time_point_cast<Ticks>(system_clock::now()) - FirstDay).count());
}

}  // namespace

SignIn::SignIn(SessionContext& shared, FailureReport onUnreachable)
    : context(shared), unreachable(std::move(onUnreachable)),
      lookup(shared, [this](const auto& address) { StartPlan(address); }) {}

void SignIn::Start(SignInRequest wanted) {
    // The old request must go before the new one is stored, since `Reset` empties it.
    Reset();
    request = std::move(wanted);
    authEndpoint = {context.Settings.AuthHost, context.Settings.AuthPort};
    context.ConnectionFailureRaised = false;
    if (context.FindClient())
        lookup.Begin(authEndpoint);
    else
        unreachable(context.WhyUnavailable());
}

void SignIn::StartPlan(const std::optional<std::string>& address) {
    plan.Start(authEndpoint, address);
    if (!plan.Candidates().empty())
        context.Publish("Auth endpoint plan: {0}", base::Join(plan.Candidates(), " -> "));

    std::string failure;
    try {
        // Running out of candidates and a wire error end in the same report below, each with its
        // own message.
        if (TryStartNextCandidate("initial auth connect"))
            return;
        failure =
            base::Format("No usable ZELT auth endpoint candidates for {0}:{1}.", authEndpoint.Host, authEndpoint.Port);
    } catch (const protocol::WireProtocolException& error) {
        failure = error.what();
    }
    unreachable(failure);
}

bool SignIn::TryStartNextCandidate(std::string_view reason) {
    // Each pass takes the next candidate. Returning true means that the credentials were sent, not
    // that they were accepted.
    while (plan.Advance()) {
        try {
            if (!TryConnectToCandidate(reason))
                continue;
            SendCredentials();
            return true;
        } catch (const protocol::WireProtocolException&) {
            throw;  // The name or the password does not fit the wire; no other endpoint would take it.
        } catch (const base::Error& error) {
            context.Publish("Auth candidate {0} failed immediately: {1}: {2}", plan.Progress(), plan.Current(),
                            base::DescribeError(error));
        }
    }
    return false;
}

bool SignIn::TryConnectToCandidate(std::string_view reason) {
    auto& client = context.Client();
    context.Publish("Auth candidate {0}: connect {1}; reason={2}", plan.Progress(), plan.Current(), reason);
    client.Connect(plan.Current());
    const auto state = client.State();
    context.Publish("Auth candidate {0}: transport state={1}; {2}", plan.Progress(), state,
                    client.GetTransportDiagnostics());
    // A client still in `Created` after `Connect` has made no connection, so the caller moves on.
    if (state != ports::ZeltoClientState::Created)
        return true;
    context.Publish("Auth candidate {0} did not enter EndpointConnected; trying next candidate.", plan.Progress());
    return false;
}

void SignIn::SendCredentials() {
    auto& client = context.Client();
    const auto requestId = request.RegisterFirst ? client.Register(request.Login, request.Password)
                                                 : client.Login(request.Login, request.Password);
    const auto* label = request.RegisterFirst ? "account registration" : "authentication";
    const double timeout = context.Settings.BootstrapRequestTimeoutSeconds;
    // With a limit of 10 s, a candidate gets 3 s while another remains and the last gets the full
    // 10 s; a limit of 2 s stays 2 s for both.
    context.AwaitSignInStep(requestId,
                            base::Format("{0} via {1} (candidate {2})", label, plan.Current(), plan.Progress()),
                            plan.HasAnother() ? std::min(timeout, AuthFallbackAttemptTimeoutSeconds) : timeout);
}

void SignIn::OnRegistered(const ports::ZeltoResponse<protocol::AuthRegistered>& reply) {
    // The flag is tested first, so an unexpected reply does not end the watch of another request.
    // `Complete` then drops a reply whose id is not the one awaited.
    if (!request.RegisterFirst || !context.Deadline.Complete(reply.RequestId))
        return;
    // The account now exists, so a further candidate must log in and not register again.
    request.RegisterFirst = false;
    context.Publish("Account registered: {0}", reply.Value.AccountId);
    context.Publish("Stage: authentication after registration -> {0}:{1}", authEndpoint.Host, authEndpoint.Port);
    context.AwaitSignInStep(
        context.Client().Login(request.Login, request.Password),
        base::Format("authentication after registration {0}:{1}", authEndpoint.Host, authEndpoint.Port),
        context.Settings.BootstrapRequestTimeoutSeconds);
}

void SignIn::OnGranted(const protocol::AuthGranted& grant) {
    plan.Succeed();
    request.Password.clear();
    context.Publish("Authenticated via {0}; zone endpoint={1}:{2}", plan.Current(), grant.Zone.Host, grant.Zone.Port);
    context.Events.Authenticated.Raise();
    // This comes before `JoinZone`, so that the gate setting is in place for the join.
    ConfigureRevisionGate();
    context.AwaitSignInStep(context.Client().JoinZone(NewClientNonce()),
                            base::Format("zone connect {0}:{1}", grant.Zone.Host, grant.Zone.Port),
                            context.Settings.BootstrapRequestTimeoutSeconds);
}

void SignIn::ConfigureRevisionGate() {
    if (const auto configure = context.Engine.Service<NativeRevisionGateConfigurator>().Configure) {
        configure(context.Client());
        context.Publish("Native revision gate configured by engine adapter.");
    } else {
        context.Client().ConfigureNativeRevisionGate({});
        context.Publish("Native revision gate not configured; continuing without client-side release gate.");
    }
}

void SignIn::OnZoneAccepted(const protocol::ZoneAccepted& zone) {
    inZone = true;
    zoneContentRevision = zone.ContentRevision;
    zoneContentChecksum = zone.ContentChecksum;
    context.Publish("Zone accepted; content={0}; checksum={1}", zoneContentRevision, zoneContentChecksum);
    context.AwaitSignInStep(context.Client().ListCharacters(), "character list",
                            context.Settings.BootstrapRequestTimeoutSeconds);
}

void SignIn::Succeed() {
    // The request is emptied before the callback runs, so the callback may start a new sign-in
    // without losing it, and a second call finds nothing to report.
    if (const auto completed = std::exchange(request, {}).Completed)
        completed();
}

void SignIn::Stop() {
    lookup.Abandon();
    plan.Stop();
    inZone = false;
    context.Deadline.Clear();
    if (auto* client = context.FindClient())
        client->AbandonSignIn();
}

SignIn::FailureReport SignIn::Abandon() {
    Stop();
    // The callback moves into the report and the request is empty at once, so a new sign-in
    // started before the report is made keeps its own callbacks. The report uses this object's
    // context and must not outlive it.
    return [this, failed = std::exchange(request, {}).Failed](const std::string& message) {
        if (!failed)
            return;
        context.Publish("Failed: {0}", message);
        failed(message);
    };
}

void SignIn::Reset() {
    Stop();
    request = {};
    zoneContentRevision = 0;
    zoneContentChecksum.clear();
}

}  // namespace quarne::session
