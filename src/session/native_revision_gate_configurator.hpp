#pragma once

#include <functional>

namespace quarne::session {

class ZeltoClient;

/// An engine service by which a higher layer says what content is installed.
struct NativeRevisionGateConfigurator {
    /// Called between the authentication grant and joining the zone, to call `ConfigureNativeRevisionGate`. An error
    /// that it raises fails the sign-in.
    std::function<void(ZeltoClient&)> Configure;
};

}  // namespace quarne::session
