#pragma once

#include "base/clock.hpp"
#include "journey/client_program.hpp"
#include "sandbox/test_client.hpp"

namespace quarne::tests {

/// A second player, who witnesses through the server what a real client does. It stays connected while that one waits.
class Bystander {
public:
    /// Enters the world, where the other must be already.
    Bystander(const SandboxProgram& server, ClientProgram& watched)
        : other(watched), client(server.AuthPort()), self(client.EnterWorld("Bystander")) {
        other.Meanwhile = [this] { StayConnected(); };
        other.Await("being seen by another player", [this] { return client.World.size() == 2; });
    }
    ~Bystander() { other.Meanwhile = {}; }

    /// From the spawn point, in metres.
    void StandAt(engine::Vec3 offset) {
        const engine::Int2 millimetres(offset.x * 1000, offset.z * 1000);
        client.Send(protocol::DeveloperTeleportRequest{client.Session, client.CharacterId,
                                                       self.XMillimeters + millimetres.x, 0,
                                                       self.ZMillimeters + millimetres.y});
    }

    /// Turning on the spot does not change this.
    auto OthersPlace() const {
        const auto& pose = Other().Transform.value();
        return std::tuple(pose.Cell, pose.LocalX, pose.LocalZ);
    }
    bool SeesOtherSwim() const { return Other().MovementMode == protocol::AuthoritativeMovementMode::Swimming; }
    bool IsAlone() const { return client.World.size() == 1; }

private:
    const protocol::DecodedComponents& Other() const {
        for (const auto& [id, components] : client.World) {
            if (id != self.EntityId)
                return components;
        }
        throw base::InvalidOperation("The other player has left the world.");
    }

    void StayConnected() {
        if (const double now = base::MonotonicSeconds(); now >= nextHeartbeat) {
            client.Send(protocol::ZoneHeartbeat{client.Session});
            nextHeartbeat = now + 1;
        }
        client.Pump();
    }

    ClientProgram& other;
    TestClient client;
    protocol::CharacterActivated self;
    double nextHeartbeat = 0;
};

}  // namespace quarne::tests
