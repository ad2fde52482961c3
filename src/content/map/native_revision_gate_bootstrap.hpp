#pragma once

namespace quarne::engine {
class Engine;
}

namespace quarne::session {
class ZeltoClient;
struct RevisionGate;
}  // namespace quarne::session

/// Tells the session which map is installed, so that a zone with another one is noticed before the player enters it.
namespace quarne::content::NativeRevisionGateBootstrap {

/// A start-up hook: has the session call `Configure` at every sign-in.
void Install(engine::Engine& engine);

void Configure(engine::Engine& engine, session::ZeltoClient& client);

/// Empty, which compares nothing, when no map is installed. Raises the error of a map that cannot be opened.
session::RevisionGate InstalledRevisions(engine::Engine& engine);

}  // namespace quarne::content::NativeRevisionGateBootstrap
