#pragma once

#include "session/runtime/failure_watch.hpp"

namespace quarne::session {

/// The network session: it connects the request client's replies to the parts that handle them, and is what the ports
/// forward to. `ZeltoClientRuntime` drives it; the ports share it, and find it answering with defaults once it ended.
class ClientSession {
public:
    explicit ClientSession(engine::Engine& engine);

    /// The network's main loop, once a frame. Every event is raised from here or from a caller's own request.
    void Update();
    void End();

    SessionSettings& Settings() { return context.Settings; }
    RuntimeEvents& Events() { return context.Events; }
    WorldRelay& World() { return world; }
    /// Both are null when the network library could not be used, and after the end.
    ZeltoClient* Client() const { return context.FindClient(); }
    ReplicatedEntityRegistry* Registry() const { return context.FindEntities(); }

    ports::ZeltoClientState State() const { return context.State(); }
    bool IsInWorld() const { return context.IsInWorld(); }
    std::string AuthEndpoint() const;
    const std::string& NetworkStage() const { return context.Deadline.Stage(); }
    std::string TransportDiagnostics() const;
    std::uint64_t ZoneContentRevision() const { return signIn.ZoneContentRevision(); }
    const std::string& ZoneContentChecksum() const { return signIn.ZoneContentChecksum(); }
    int EntityCount() const { return Registry() ? Registry()->Count() : 0; }
    const ports::ReplicatedEntities& Entities() const { return Registry() ? Registry()->Entities() : noEntities; }
    InventoryPendingState PendingInventoryCommands() const;

    void ConfigureAuthEndpoint(std::string_view host, int port);
    void ConnectAndLogin(SignInRequest request);
    void SelectCharacter(std::uint64_t characterId);
    void CreateCharacter(std::string_view name, std::uint16_t raceId, std::uint16_t classId);

private:
    void ListenToRegistry(ReplicatedEntityRegistry& registry);
    void ListenToSignIn(ZeltoClient& client);
    void ListenToWorld(ZeltoClient& client);
    template <class Record>
    void OnReply(ZeltoClientEvents::Reply<Record>& event, auto handle);
    void RunSignInStep(const auto& step);

    void OnCharacterList(const protocol::CharacterListResult& list);
    void OnCharacterActivated(const protocol::CharacterActivated& character);

    SessionContext context;
    WorldRelay world{context};
    SignIn signIn;
    FailureWatch failures{context, signIn, world};
    const ports::ReplicatedEntities noEntities;
    base::Subscriptions subscriptions;
};

}  // namespace quarne::session
