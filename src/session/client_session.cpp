#include "session/client_session.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <utility>

namespace quarne::session {
namespace {

constexpr std::size_t ShownSchemaDigits = 12;

/// A handler that raises another signal with its own arguments.
auto RelayTo(const auto& target) {
    return [&target](const auto&... arguments) { target.Raise(arguments...); };
}

/// The same for a reply, whose request id is not passed on.
auto RelayValueTo(const auto& target) {
    return [&target](const auto& reply) { target.Raise(reply.Value); };
}

}  // namespace

ClientSession::ClientSession(engine::Engine& engine)
    : context(engine),
      signIn(context, [this](const std::string& message) { failures.FailNetwork(message, /*fatalToLogin=*/true); }) {
    context.CreateClient();
    if (!Client())
        return;
    context.Publish("Protocol ZELT v{0}; schema={1}; replication=ZRPL", protocol::ProtocolVersion,
                    protocol::SchemaSha256.substr(0, ShownSchemaDigits));
    ListenToRegistry(*Registry());
    ListenToSignIn(*Client());
    ListenToWorld(*Client());
}

void ClientSession::Update() {
    if (!Client())
        return;
    Client()->Pump(std::max(context.Settings.MaxDatagramsPerFrame, 1), context.Now());
    signIn.PollLookup();
    world.SendDeliveryFeedbackIfDue();
    failures.Poll();
}

void ClientSession::End() {
    world.Reset();
    signIn.Reset();
    context.DisposeClient();
}

std::string ClientSession::AuthEndpoint() const {
    return base::Format("{0}:{1}", context.Settings.AuthHost, context.Settings.AuthPort);
}

std::string ClientSession::TransportDiagnostics() const {
    try {
        return Client() ? Client()->GetTransportDiagnostics() : "transport=not-created";
    } catch (const base::Error& error) {
        return base::Format("transport diagnostics error: {0}", error.what());
    }
}

InventoryPendingState ClientSession::PendingInventoryCommands() const {
    return Client() ? Client()->GetNativeInventoryPendingState() : InventoryPendingState{};
}

void ClientSession::ConfigureAuthEndpoint(std::string_view host, int port) {
    if (base::IsBlank(host))
        throw base::InvalidArgument("host", "Auth host is required.");
    if (port == 0 || !std::in_range<std::uint16_t>(port))
        throw base::ArgumentOutOfRange("port");
    context.Settings.AuthHost = base::Trim(host);
    context.Settings.AuthPort = static_cast<std::uint16_t>(port);
}

void ClientSession::ConnectAndLogin(SignInRequest request) {
    if (base::IsBlank(request.Login))
        throw base::InvalidArgument("login", "Login is required.");
    if (request.Password.empty())
        throw base::InvalidArgument("password", "Password is required.");
    request.Login = std::string(base::Trim(request.Login));
    world.Reset();
    signIn.Start(std::move(request));
}

void ClientSession::SelectCharacter(std::uint64_t characterId) {
    context.Await(context.Client().SelectCharacter(characterId),
                  base::Format("character activation id={0}", characterId));
}

void ClientSession::CreateCharacter(std::string_view name, std::uint16_t raceId, std::uint16_t classId) {
    context.Await(context.Client().CreateCharacter(name, raceId, classId, {}),
                  base::Format("character creation name={0}", name));
}

/// For a reply that ends the wait for its request.
template <class Record>
void ClientSession::OnReply(ZeltoClientEvents::Reply<Record>& event, auto handle) {
    subscriptions += event.Subscribe([this, handle](const ports::ZeltoResponse<Record>& reply) {
        context.Deadline.Complete(reply.RequestId);
        handle(reply.Value);
    });
}

/// A step runs while no deadline is armed, so an error in it would leave the sign-in waiting for ever.
void ClientSession::RunSignInStep(const auto& step) {
    try {
        step();
    } catch (const std::exception& error) {
        failures.OnSignInStepFailed(ZeltoProtocolFault(error));
    }
}

void ClientSession::ListenToRegistry(ReplicatedEntityRegistry& registry) {
    subscriptions += registry.EntityEntered.Subscribe(RelayTo(Events().EntityEntered));
    subscriptions += registry.EntityChanged.Subscribe(RelayTo(Events().EntityChanged));
    subscriptions += registry.EntityLeft.Subscribe([this](std::uint64_t entityId) { world.OnEntityLeft(entityId); });
    subscriptions += registry.Cleared.Subscribe(RelayTo(Events().EntitiesCleared));
}

void ClientSession::ListenToSignIn(ZeltoClient& client) {
    subscriptions += client.AuthRegisteredReceived.Subscribe(
        [this](const auto& reply) { RunSignInStep([&] { signIn.OnRegistered(reply); }); });
    OnReply(client.AuthGrantedReceived, [this](const auto& grant) { RunSignInStep([&] { signIn.OnGranted(grant); }); });
    OnReply(client.ZoneAcceptedReceived, [this](const auto& zone) {
        RunSignInStep([&] {
            world.Reset();
            signIn.OnZoneAccepted(zone);
        });
    });
    OnReply(client.CharacterListReceived, [this](const auto& list) { RunSignInStep([&] { OnCharacterList(list); }); });
    OnReply(client.CharacterCreatedReceived, [this](const auto& created) {
        if (signIn.IsInZone())
            Events().CharacterCreated.Raise(created);
    });
    OnReply(client.CharacterActivatedReceived, [this](const auto& character) { OnCharacterActivated(character); });
    subscriptions += client.RequestRejected.Subscribe([this](const auto& refusal) { failures.OnRejected(refusal); });
    subscriptions += client.ProtocolFaulted.Subscribe([this](const auto& fault) { failures.OnProtocolFault(fault); });
}

void ClientSession::ListenToWorld(ZeltoClient& client) {
    OnReply(client.CharacterReleasedReceived, [this](const auto& character) { world.OnCharacterReleased(character); });
    OnReply(client.DeveloperTeleportAcceptedReceived, [this](const auto& to) { world.OnTeleportAccepted(to); });
    OnReply(client.DeveloperConsoleCommandAcceptedReceived, RelayTo(Events().DeveloperConsoleCommandAccepted));
    OnReply(client.GatherAcceptedReceived, RelayTo(Events().GatherAccepted));
    OnReply(client.InventoryPageReceived, [this](const auto& page) { world.OnInventoryPage(page); });
    OnReply(client.InventoryChangedReceived, [this](const auto& change) { world.OnInventoryChanged(change); });
    subscriptions += client.MovementAcceptedReceived.Subscribe(RelayValueTo(Events().MovementAccepted));
    subscriptions += client.OwnerMovementCommittedReceived.Subscribe(RelayValueTo(Events().OwnerMovementCommitted));
    subscriptions += client.HeartbeatAcknowledged.Subscribe(RelayValueTo(Events().HeartbeatAcknowledged));
    subscriptions += client.ReplicationBatchReceived.Subscribe([this](const auto& batch) {
        if (signIn.IsInZone())
            world.OnReplicationBatch(batch);
    });
}

void ClientSession::OnCharacterList(const protocol::CharacterListResult& list) {
    // On a fast link the list comes in the same pump as the acceptance that demands an update.
    failures.PollRequiredUpdate();
    if (!signIn.IsInZone())
        return;
    context.Publish("Character list received: {0}", list.Characters.size());
    Events().CharactersReceived.Raise(list);
}

void ClientSession::OnCharacterActivated(const protocol::CharacterActivated& character) {
    if (!signIn.IsInZone())
        return;
    try {
        world.OnCharacterActivated(character);
    } catch (const std::exception& error) {
        return failures.OnActivationFailed(ZeltoProtocolFault(error));
    }
    signIn.Succeed();
}

}  // namespace quarne::session
