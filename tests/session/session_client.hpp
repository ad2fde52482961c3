#pragma once

#include "base/text.hpp"
#include "session/port_adapters.hpp"
#include "support/test_engine.hpp"

#include <latch>

namespace quarne::tests {

/// An engine with the real session and its six ports, and a record of what they announced.
class SessionClient {
public:
    explicit SessionClient(engine::EngineOptions options = {}) : Engine(std::move(options)) {
        auto& events = Session.Events();
        Record(events.StatusChanged, Statuses);
        Record(events.ConnectionFailed, ConnectionFailures);
        Record(events.CharactersReceived, CharacterLists);
        Record(events.CharacterCreated, CreatedCharacters);
        Record(events.RequestRejected, Rejections);
    }

    /// Starts a sign-in at a loopback port.
    void BeginSignIn(std::uint16_t port, std::string_view account = "ann", bool registerFirst = false,
                     std::string_view password = Password) {
        Ports.Session->ConfigureAuthEndpoint("127.0.0.1", port);
        Ports.Session->ConnectAndLogin(
            account, password, registerFirst, [this] { ++CompletedLogins; },
            [this](const std::string& message) { LoginFailures.push_back(message); });
    }

    /// Starts a sign-in by host name, and runs a frame during its lookup and one after the lookup has timed out.
    void OutwaitLookup(std::uint16_t port) {
        const auto released = std::make_shared<std::latch>(1);
        Session.Settings().ResolveHost = [released](const std::string&) {
            released->wait();
            return std::vector<std::string>{"127.0.0.2"};
        };
        Ports.Session->ConfigureAuthEndpoint("localhost", port);
        Ports.Session->ConnectAndLogin("ann", Password, false, {},
                                       [this](const std::string& message) { LoginFailures.push_back(message); });
        Engine.StepFrames(2, 1.6);
        released->count_down();
    }

    /// Runs frames until the condition holds. Raises, with the status lines so far, when it never does.
    void Await(const std::function<bool()>& condition) {
        if (!Engine.RunUntil(condition))
            throw base::InvalidOperation("Waited in vain. The session said:\n" + base::Join(Statuses, "\n"));
    }

    int CountStatuses(std::string_view start) const {
        return static_cast<int>(
            std::ranges::count_if(Statuses, [&](const std::string& line) { return line.starts_with(start); }));
    }

    /// Appends what the signal raises to the list, which must last for as long as frames are run.
    template <class T>
    void Record(base::Signal<T>& signal, std::vector<T>& list) {
        recordings += signal.Subscribe([&list](const T& value) { list.push_back(value); });
    }

    static constexpr std::string_view Password = "correct horse battery";

    TestEngine Engine;
    session::ZeltoClientRuntime& Runtime = session::ZeltoClientRuntime::Ensure(Engine);
    session::ClientSession& Session = *Runtime.Session();
    ports::ClientRuntimePortBundle Ports = session::ClientRuntimePortFactory::Create(Runtime);
    std::shared_ptr<ports::ILocalPlayerNetworkPort> LocalPlayer =
        std::make_shared<session::ZeltoLocalPlayerNetworkAdapter>(Runtime);
    std::shared_ptr<ports::IReplicationNetworkPort> Replication =
        std::make_shared<session::ZeltoReplicationNetworkAdapter>(Runtime);

    std::vector<std::string> Statuses;
    std::vector<std::string> ConnectionFailures;
    std::vector<std::string> LoginFailures;
    int CompletedLogins = 0;
    std::vector<protocol::CharacterListResult> CharacterLists;
    std::vector<protocol::CharacterCreated> CreatedCharacters;
    std::vector<ports::ZeltoRejection> Rejections;

private:
    base::Subscriptions recordings;
};

}  // namespace quarne::tests
