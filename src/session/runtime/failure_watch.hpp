#pragma once

#include "session/runtime/sign_in.hpp"
#include "session/runtime/world_relay.hpp"

namespace quarne::session {

/// Turns time-outs, refusals, faults and the library's failures into status lines, `ConnectionFailed` and the end of
/// the sign-in.
class FailureWatch {
public:
    FailureWatch(SessionContext& shared, SignIn& runningSignIn, WorldRelay& relay)
        : context(shared), signIn(runningSignIn), world(relay) {}

    /// Once a frame, after the pump.
    void Poll();
    void PollRequiredUpdate();

    void OnRejected(const ports::ZeltoRejection& rejection);
    void OnProtocolFault(const ZeltoProtocolFault& fault);
    /// The handling of a reply raised, so the sign-in has nothing left to wait for.
    void OnSignInStepFailed(const ZeltoProtocolFault& fault);
    /// The same for an activation, whose half-built world must go as well.
    void OnActivationFailed(const ZeltoProtocolFault& fault);

    /// Resets the world and raises `ConnectionFailed`, unless a failure was raised already.
    void FailNetwork(const std::string& message, bool fatalToLogin);

private:
    bool IsWatchingZone() const;
    void PollLiveness();
    void PublishWaitLine();
    void Expire();
    void Announce(const ZeltoProtocolFault& fault);
    std::string Diagnostics() const;

    SessionContext& context;
    SignIn& signIn;
    WorldRelay& world;
};

}  // namespace quarne::session
