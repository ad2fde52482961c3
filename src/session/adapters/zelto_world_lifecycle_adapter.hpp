/*
 * Answers the world lifecycle port straight from the client session: the signals handed out are
 * the session's own, so nothing is relayed here, and the shared pointer keeps that session alive
 * as long as the adapter.
 */
#pragma once

#include "ports/world_lifecycle_port.hpp"
#include "session/client_session.hpp"
#include "session/zelto_client_runtime.hpp"

namespace quarne::session {

class ZeltoWorldLifecycleAdapter final : public ports::IWorldLifecyclePort {
public:
    explicit ZeltoWorldLifecycleAdapter(const ZeltoClientRuntime& runtime) : session(runtime.Session()) {}

    bool IsInWorld() const override { return session->IsInWorld(); }

    base::Signal<>& WorldReset() override { return session->Events().WorldReset; }
    base::Signal<protocol::CharacterReleased>& CharacterReleased() override {
        return session->Events().CharacterReleased;
    }

private:
    std::shared_ptr<ClientSession> session;
};

}  // namespace quarne::session
