/*
 * Holds one ClientSession for the engine, made in OnCreate, driven by OnUpdate and ended in
 * OnDestroy.
 */
#include "session/zelto_client_runtime.hpp"

#include "engine/scene/singleton.hpp"
#include "session/client_session.hpp"

namespace quarne::session {

ZeltoClientRuntime& ZeltoClientRuntime::Ensure(engine::Engine& engine) {
    return engine::EnsureSingleton<ZeltoClientRuntime>(engine, "ZeltoClientRuntime");
}

bool ZeltoClientRuntime::IsInWorld() const {
    return session && session->IsInWorld();
}

const std::shared_ptr<ClientSession>& ZeltoClientRuntime::Session() const {
    if (!IsAlive() || !session)
        throw base::InvalidArgument("runtime");
    return session;
}

void ZeltoClientRuntime::OnCreate() {
    // A runtime that fails the claim leaves before it makes a session, which is why IsInWorld and
    // OnDestroy test the pointer first.
    if (!engine::ClaimSingleton(*this))
        return;
    Object().KeepAcrossLoads();
    session = std::make_shared<ClientSession>(GetEngine());
}

void ZeltoClientRuntime::OnUpdate() {
    session->Update();
}

void ZeltoClientRuntime::OnDestroy() {
    if (session)
        session->End();
}

}  // namespace quarne::session
