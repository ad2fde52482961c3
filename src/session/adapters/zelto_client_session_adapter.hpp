/*
 * Presents a ClientSession as the port for signing in and choosing a character. The adapter keeps
 * no state but its share of the session: queries, requests and signals all go straight to it. The
 * signals are the session's own, handed out by reference, so a subscription made here is made on
 * the session itself.
 */
#pragma once

#include "ports/client_session_port.hpp"
#include "session/client_session.hpp"
#include "session/zelto_client_runtime.hpp"

namespace quarne::session {

class ZeltoClientSessionAdapter final : public ports::IClientSessionPort {
public:
    // The runtime is needed only during construction. The shared pointer then keeps the session
    // alive, and since the methods use it unchecked, the runtime must already have a session to
    // give.
    explicit ZeltoClientSessionAdapter(const ZeltoClientRuntime& runtime) : session(runtime.Session()) {}

    bool IsInWorld() const override { return session->IsInWorld(); }
    ports::ZeltoClientState State() const override { return session->State(); }
    std::string AuthEndpoint() const override { return session->AuthEndpoint(); }
    std::string NetworkStage() const override { return session->NetworkStage(); }

    base::Signal<std::string>& StatusChanged() override { return session->Events().StatusChanged; }
    base::Signal<>& Authenticated() override { return session->Events().Authenticated; }
    base::Signal<protocol::CharacterListResult>& CharactersReceived() override {
        return session->Events().CharactersReceived;
    }
    base::Signal<protocol::CharacterCreated>& CharacterCreated() override { return session->Events().CharacterCreated; }
    base::Signal<protocol::CharacterActivated>& CharacterActivated() override {
        return session->Events().CharacterActivated;
    }
    base::Signal<protocol::CharacterReleased>& CharacterReleased() override {
        return session->Events().CharacterReleased;
    }
    // Other adapters on this session hand out the same signal, so a handler may also hear of
    // rejections that have nothing to do with characters.
    base::Signal<ports::ZeltoRejection>& RequestRejected() override { return session->Events().RequestRejected; }
    base::Signal<std::string>& ConnectionFailed() override { return session->Events().ConnectionFailed; }
    base::Signal<>& WorldReset() override { return session->Events().WorldReset; }

    void ConfigureAuthEndpoint(std::string_view host, int port) override { session->ConfigureAuthEndpoint(host, port); }
    void ConnectAndLogin(std::string_view login, std::string_view password, bool registerFirst,
                         std::function<void()> completed, std::function<void(const std::string&)> failed) override {
        // The login and password are copied into strings, so the caller's views need to last only
        // for this call. The braces are filled by position: the two strings have the same type,
        // and swapping them would still compile.
        session->ConnectAndLogin(
            {std::string(login), std::string(password), registerFirst, std::move(completed), std::move(failed)});
    }
    void SelectCharacter(std::uint64_t characterId) override { session->SelectCharacter(characterId); }
    void CreateCharacter(std::string_view name, std::uint16_t raceId, std::uint16_t classId) override {
        session->CreateCharacter(name, raceId, classId);
    }
    // Goes through World(), while selecting and creating a character are calls on the session
    // itself.
    void ReleaseCharacter() override { session->World().ReleaseCharacter(); }

private:
    std::shared_ptr<ClientSession> session;
};

}  // namespace quarne::session
