#pragma once

#include "ports/client_session_port.hpp"

namespace quarne::app {

/// One request for a new character at a time. It ends with the first of the character, a refusal or a lost connection.
class CharacterCreation {
public:
    using Created = std::function<void(const protocol::CharacterSummary&)>;
    using Failed = std::function<void(const std::string&)>;

    explicit CharacterCreation(ports::IClientSessionPort& sessionPort) : session(sessionPort) {}

    void Start(std::string_view name, const Created& created, const Failed& failed);

private:
    ports::IClientSessionPort& session;
    base::Subscriptions answers;
};

}  // namespace quarne::app
