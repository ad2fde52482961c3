/*
 * Describes two developer tools, a teleport and a console command, each as a request with its
 * acceptance. Both requests name the zone session and the character they act for. Neither has an
 * OperationId, so nothing in the payload marks a repeated command as a repeat.
 */
#pragma once

#include "protocol/record.hpp"

namespace quarne::protocol {

// Uses the units of CharacterActivated: to go to x = 2.5 m, send 2500. The target names no world
// instance, only coordinates.
struct DeveloperTeleportRequest {
    static constexpr auto Kind = MessageKind::DeveloperTeleport;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::int32_t XMillimeters = 0;
    std::int32_t YMillimeters = 0;
    std::int32_t ZMillimeters = 0;
    std::int16_t YawMilliradians = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.XMillimeters, "XMillimeters");
        wire.Number(self.YMillimeters, "YMillimeters");
        wire.Number(self.ZMillimeters, "ZMillimeters");
        wire.Number(self.YawMilliradians, "YawMilliradians");
    }
    bool operator==(const DeveloperTeleportRequest&) const = default;
};

// States position and yaw again, together with the tick, so the client can take them from the
// reply and need not rely on what it asked for. The session id is left out.
struct DeveloperTeleportAccepted {
    static constexpr auto Kind = MessageKind::DeveloperTeleportAccepted;
    std::uint64_t CharacterId = 0;
    std::int32_t XMillimeters = 0;
    std::int32_t YMillimeters = 0;
    std::int32_t ZMillimeters = 0;
    std::int16_t YawMilliradians = 0;
    std::uint64_t ZoneTick = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.XMillimeters, "XMillimeters");
        wire.Number(self.YMillimeters, "YMillimeters");
        wire.Number(self.ZMillimeters, "ZMillimeters");
        wire.Number(self.YawMilliradians, "YawMilliradians");
        wire.Number(self.ZoneTick, "ZoneTick");
    }
    bool operator==(const DeveloperTeleportAccepted&) const = default;
};

// With the command at its bound the fields take 16 + 8 + 512 = 536 bytes, before the length of the
// text.
struct DeveloperConsoleCommandRequest {
    static constexpr auto Kind = MessageKind::DeveloperConsoleCommand;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;
    std::string Command;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Text(self.Command, MaxDeveloperConsoleCommandBytes, "Command");
    }
    bool operator==(const DeveloperConsoleCommandRequest&) const = default;
};

// The output is a single text of at most 900 bytes, which leaves room within the 1150 of a
// payload; there is no field for a continuation, so longer output has to be cut before encoding.
struct DeveloperConsoleCommandAccepted {
    static constexpr auto Kind = MessageKind::DeveloperConsoleCommandAccepted;
    std::string Output;

    static void Describe(auto& self, auto& wire) { wire.Text(self.Output, MaxDeveloperConsoleOutputBytes, "Output"); }
    bool operator==(const DeveloperConsoleCommandAccepted&) const = default;
};

}  // namespace quarne::protocol
