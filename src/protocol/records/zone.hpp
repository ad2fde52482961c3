/*
 * Defines the messages that open a zone session, keep it alive and probe the connection. A client
 * sends ZoneConnectRequest with its ticket and a nonce; ZoneAccepted answers with the session id
 * that heartbeats then carry. Ping and Pong work with a nonce alone and belong to no session.
 * Strings are passed to the wire object together with a byte limit, since their length is not
 * fixed by their type.
 */
#pragma once

#include "protocol/records/auth.hpp"

namespace quarne::protocol {

/// Hands the zone the ticket of an `AuthGranted`, unchanged.
struct ZoneConnectRequest {
    static constexpr auto Kind = MessageKind::ZoneConnect;
    std::string AdmissionTicket;
    std::uint64_t ClientNonce = 0;

    static void Describe(auto& self, auto& wire) {
        // The limit counts bytes, not characters, and is applied by the wire object; the struct
        // itself accepts a longer ticket.
        wire.Text(self.AdmissionTicket, MaxAdmissionTicketBytes, "AdmissionTicket");
        wire.Number(self.ClientNonce, "ClientNonce");
    }
    bool operator==(const ZoneConnectRequest&) const = default;
};

/// Opens the zone session that every later request names, and repeats the nonce of the request.
struct ZoneAccepted {
    static constexpr auto Kind = MessageKind::ZoneAccepted;
    base::Uuid ZoneSessionId;
    std::uint64_t TransportEpoch = 0;
    std::uint64_t ReplicationEpoch = 0;
    VerifiedAuthPrincipal Principal;
    std::uint64_t ClientNonce = 0;
    // Gives ticks a length in time: at 20, one tick lasts 50 milliseconds. The default of 0 has no
    // such length, so it must not be used as a divisor.
    std::uint16_t AuthoritativeTickHz = 0;
    // From here on the fields describe three sets of data: content, world and map package. Each
    // has a revision or version and a checksum, and the map package also has the URL to fetch it
    // from.
    std::uint64_t ContentRevision = 0;
    std::string ContentChecksum;
    std::uint64_t WorldRevision = 0;
    std::string WorldChecksum;
    std::uint16_t MapPackageVersion = 0;
    std::string MapPackageUrl;
    std::string MapPackageChecksum;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.TransportEpoch, "TransportEpoch");
        wire.Number(self.ReplicationEpoch, "ReplicationEpoch");
        // A nested record, passed whole and without a label, unlike the single fields around it.
        wire.Record(self.Principal);
        wire.Number(self.ClientNonce, "ClientNonce");
        wire.Number(self.AuthoritativeTickHz, "AuthoritativeTickHz");
        wire.Number(self.ContentRevision, "ContentRevision");
        wire.Text(self.ContentChecksum, MaxContentChecksumBytes, "ContentChecksum");
        wire.Number(self.WorldRevision, "WorldRevision");
        wire.Text(self.WorldChecksum, MaxContentChecksumBytes, "WorldChecksum");
        wire.Number(self.MapPackageVersion, "MapPackageVersion");
        wire.Text(self.MapPackageUrl, MaxMapPackageUrlBytes, "MapPackageUrl");
        wire.Text(self.MapPackageChecksum, MaxContentChecksumBytes, "MapPackageChecksum");
    }
    bool operator==(const ZoneAccepted&) const = default;
};

struct ZoneHeartbeat {
    static constexpr auto Kind = MessageKind::ZoneHeartbeat;
    base::Uuid ZoneSessionId;

    static void Describe(auto& self, auto& wire) { wire.Id(self.ZoneSessionId, "ZoneSessionId"); }
    bool operator==(const ZoneHeartbeat&) const = default;
};

// Adds the server's time to the session id. It has no nonce or counter, so it does not show which
// heartbeat it answers.
struct ZoneHeartbeatAck {
    static constexpr auto Kind = MessageKind::ZoneHeartbeatAck;
    base::Uuid ZoneSessionId;
    std::uint64_t ServerUnix = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.ServerUnix, "ServerUnix");
    }
    bool operator==(const ZoneHeartbeatAck&) const = default;
};

struct Ping {
    static constexpr auto Kind = MessageKind::Ping;
    std::uint64_t Nonce = 0;

    static void Describe(auto& self, auto& wire) { wire.Number(self.Nonce, "Nonce"); }
    bool operator==(const Ping&) const = default;
};

// The nonce ties a reply to its Ping, and the version comes along without a session being needed.
struct Pong {
    static constexpr auto Kind = MessageKind::Pong;
    std::uint64_t Nonce = 0;
    std::uint16_t ProtocolVersion = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.Nonce, "Nonce");
        wire.Number(self.ProtocolVersion, "ProtocolVersion");
    }
    bool operator==(const Pong&) const = default;
};

}  // namespace quarne::protocol
