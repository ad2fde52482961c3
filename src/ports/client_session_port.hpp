#pragma once

#include "base/signal.hpp"
#include "ports/session_records.hpp"
#include "protocol/records/character.hpp"

#include <functional>
#include <string>

namespace quarne::ports {

/// The session as the shell and the screens see it. Like every session port it serves the main thread, and raises its
/// events there, before any other component updates.
class IClientSessionPort {
public:
    virtual ~IClientSessionPort() = default;

    /// True exactly while the state is `CharacterActive`.
    virtual bool IsInWorld() const = 0;
    virtual ZeltoClientState State() const = 0;
    /// "host:port"
    virtual std::string AuthEndpoint() const = 0;
    /// What the session is waiting for, or "".
    virtual std::string NetworkStage() const = 0;

    virtual base::Signal<std::string>& StatusChanged() = 0;
    virtual base::Signal<>& Authenticated() = 0;
    virtual base::Signal<protocol::CharacterListResult>& CharactersReceived() = 0;
    virtual base::Signal<protocol::CharacterCreated>& CharacterCreated() = 0;
    virtual base::Signal<protocol::CharacterActivated>& CharacterActivated() = 0;
    virtual base::Signal<protocol::CharacterReleased>& CharacterReleased() = 0;
    virtual base::Signal<ZeltoRejection>& RequestRejected() = 0;
    /// Once for each time-out, lost connection or required update, after the world was reset.
    virtual base::Signal<std::string>& ConnectionFailed() = 0;
    /// At the start of a sign-in, zone acceptance, activation, release, a network failure and the session's end.
    virtual base::Signal<>& WorldReset() = 0;

    /// Applies from the next sign-in on.
    virtual void ConfigureAuthEndpoint(std::string_view host, int port) = 0;
    /// At most one of the callbacks is called: `completed` when a character has become active, `failed` when the
    /// sign-in cannot go on. Either may be empty.
    virtual void ConnectAndLogin(std::string_view login, std::string_view password, bool registerFirst,
                                 std::function<void()> completed, std::function<void(const std::string&)> failed) = 0;
    virtual void SelectCharacter(std::uint64_t characterId) = 0;
    virtual void CreateCharacter(std::string_view name, std::uint16_t raceId = 1, std::uint16_t classId = 1) = 0;
    virtual void ReleaseCharacter() = 0;
};

}  // namespace quarne::ports
